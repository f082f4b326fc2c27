/*
 * Celebrates the climb from the last celebrated level to the present one, with an icon for each
 * building that has a level unlocked on the way. `Open` takes both levels and collects the icons,
 * `ShowIcons` slides them into a centred row, and `Closed` books the climb as celebrated. The
 * scene's building preview is removed at the opening and made again only when a tap closed the
 * panel.
 */
#include "game/zoo/buildings/dialogs/m_level_up_panel.h"

#include "framework/tables/table_rows.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/ui/m_base_ui_comp.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/zoo/buildings/building_offer.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/time.h"
#include "platform/host/screen.h"

namespace Menagerie {

struct LevelUpView : VView {
    Ref<Button> bg_button;
    Ref<CanvasGroup> animation_canvasgroup;
    Ref<Label> level_label;
    Ref<Label> unlock_label;
    Ref<RectTransform> show_icon_recttransform;

    VIEW_FIELDS(LevelUpView, bg_button, animation_canvasgroup, level_label, unlock_label, show_icon_recttransform);
};

struct LevelUpUnLockBuildingItemView : VView {
    Ref<Image> icon_image;

    VIEW_FIELDS(LevelUpUnLockBuildingItemView, icon_image);
};

namespace {

constexpr char kIconTemplate[] = "levelup_unlock_building_icon_item";
constexpr float kIconGap = 30;
constexpr double kSecondsBeforeContinue = 2;

/// The highest level of the building that the climb between those player levels makes available, if any.
std::optional<int> UnlockedLevel(const BuildingRowData& row, const MSceneData& sceneData, int fromLevel, int toLevel) {
    const auto record = sceneData.buildingDict().GetData(row.key);
    // A building at its top level has nothing left to unlock. A row without upgrades is let
    // through, and the loop below settles it.
    if (record && record->dataLevel() == row.upGradeCount && row.upGradeCount != 0) return std::nullopt;

    if (const auto area = sceneData.areaDict().GetData(row.area)) {
        // A granted building has a negative first requirement, which the loop cannot match, so its
        // level 0 is reported here. This must precede the test for a closed area, since the area
        // that this level earns opens only after the panel closes.
        const bool comesWithArea = area->row()->openLevel == toLevel && !record && IsGrantedBuilding(row);
        if (comesWithArea) return 0;
        if (!area->dataOpen()) return std::nullopt;
    }

    const int lowest = record ? record->uiLevel() + 1 : 0;
    // Searched from the top, so a building gives one icon at most. With requirements 1, 5, 8 and
    // 12, no record and a climb from 4 to 8, level 3 fails because 12 is above 8, and level 2 is
    // returned because 8 lies above 4 and not above 8. Level 1 was unlocked as well but is passed
    // over.
    for (int level = static_cast<int>(row.levelCtls.size()) - 1; level >= lowest; --level) {
        if (fromLevel < row.levelCtls[level] && row.levelCtls[level] <= toLevel) return level;
    }
    return std::nullopt;
}

}  // namespace

void MLevelUpPanel::OpenIfDue() {
    if (CelebratedLevel() != M::ItemModule().GetLevel()) V::UIModule().OpenPanel<MLevelUpPanel>();
}

MLevelUpPanel::MLevelUpPanel() : MPanel("level_up_panel", EFixDepthPanel::LevelUp) {
    Needs({MTools::GetComponentPath(kIconTemplate), MTools::GetAtlasPath(EAtlas::building_icons)});
}

void MLevelUpPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->bg_button, [this] { OnClickContinue(); });
}

void MLevelUpPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    _isClicked = false;
    _openTime = Time::preciseTime();
    // Both levels are kept until `Closed`, so a level gained while the panel is open is not booked
    // as celebrated without having been shown.
    _dataLevel = M::ItemModule().GetLevel();
    _showLevel = CelebratedLevel();

    std::vector<std::string> icons;
    if (MBussinessScene* scene = MBussinessScene::Current()) {
        for (const BuildingRowData& row : V::Rows<BuildingRowData>()) {
            // The level found is also the index into `icons`, so a row needs an icon for every
            // level that it lists in `levelCtls`.
            if (const auto level = UnlockedLevel(row, scene->sceneData(), _showLevel, _dataLevel))
                icons.push_back(row.icons[*level]);
        }
        scene->DestroyBuildingPreview();
    }

    MV->level_label->SetText(std::to_string(_dataLevel));
    MV->unlock_label->node().SetActive(!icons.empty());
    MV->animation_canvasgroup->node().SetActive(true);
    ShowIcons(icons);
    MTools::PlaySound(CAudioID::RankUp);
}

void MLevelUpPanel::ShowIcons(const std::vector<std::string>& spriteNames) {
    RectTransform& row = *MV->show_icon_recttransform;
    const float count = static_cast<float>(spriteNames.size());
    float index = 0;
    for (const std::string& name : spriteNames) {
        const auto icon = MakeChild<MBaseUIComp>(kIconTemplate, row.node());
        icon->GetView<LevelUpUnLockBuildingItemView>()->icon_image->SetSprite(
            MTools::GetSprite(EAtlas::building_icons, name));
        _unlockBuildingItems.push_back(icon);

        // The icons of several levels at once move closer together, to stay on the screen.
        const float width = icon->recttransform()->width();
        // Five icons 160 wide would like a pitch of 190, but a row 800 wide allows only 800 / 5 =
        // 160. Three icons keep the 190.
        const float pitch = std::min(width + kIconGap, row.width() / count);
        icon->recttransform()->SetAnchoredX(static_cast<float>(Screen::width()) / 2 + width);
        // Counted from the middle of the row: three icons at a pitch of 190 end at -190, 0 and
        // 190. Each starts a tenth of a second after the one before.
        TweenAnchoredX(*icon, icon->recttransform(), (index - (count - 1) / 2) * pitch, 0.3f).SetDelay(0.1f * index);
        ++index;
    }
}

void MLevelUpPanel::OnClickContinue() {
    // Earlier taps are dropped and not remembered, so the player has to tap again once the two
    // seconds are over.
    if (Time::preciseTime() - _openTime <= kSecondsBeforeContinue) return;
    _isClicked = true;
    CloseSelf();
}

// Adds the difference of the two levels to `SHOW_LEVEL`: a climb from 4 to 6 adds 2. Both are set
// to zero in the same step, so closing again without a new opening would add 0.
void MLevelUpPanel::Closed() {
    RemoveFromDirveList(std::exchange(_unlockBuildingItems, {}), false, true);
    MV->animation_canvasgroup->node().SetActive(false);

    // Before the base tells of the closing, so that the scene then opens the area that this level has earned.
    M::ItemModule().ModifyItemNum(EItem::SHOW_LEVEL, std::exchange(_dataLevel, 0) - std::exchange(_showLevel, 0));
    MBussinessScene* scene = MBussinessScene::Current();
    if (_isClicked && scene) scene->CreateBuildingPreview();
    MPanel::Closed();
}

}  // namespace Menagerie
