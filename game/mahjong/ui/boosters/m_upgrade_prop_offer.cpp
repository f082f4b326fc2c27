/*
 * Offers the player a choice of boosters to upgrade in return for a video.
 * RefreshUpgradePropUsable decides whether the offer shows, and each choice then draws itself from
 * the type already chosen, if there is one. A tap remembers its type and starts the video. On
 * success that type is stored and the choices are redrawn; on failure they stay as they were.
 */
#include "game/mahjong/ui/boosters/m_upgrade_prop_offer.h"

#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/services/ads/m_show_ad_module.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

namespace {

constexpr Color kUnavailable{180 / 255.0f, 180 / 255.0f, 180 / 255.0f, 1};

constexpr std::pair<std::string_view, EPropType> kChoices[] = {
    {"[find][button]", EPropType::Find},
    {"[firework][button]", EPropType::Firework},
    {"[clean][button]", EPropType::Clean},
};

/// An upgraded clean removes two kinds of obstacle, so it takes a board that has two.
bool IsWorthUpgrading(EPropType type) {
    return type != EPropType::Clean ||
           GLTools::CheckObstacleCardInGameLevelDataID(MGLogicAssetModule::GetGameLevelDataKeyByGameStage());
}

}  // namespace

struct MEgUpgradePropView : VView {
    Ref<Button> eg_upgrade_button;
    Ref<Image> bg_image;
    Ref<Image> icon_image;
    Ref<Image> ad_image;
    Ref<Image> hook_image;

    VIEW_FIELDS(MEgUpgradePropView, eg_upgrade_button, bg_image, icon_image, ad_image, hook_image);
};

void MUpgradePropOffer::MUpgradePropComp::Refresh(std::optional<EPropType> chosen) const {
    // One upgrade rules out the others: with Find chosen, Find gets the hook and its normal
    // colour, and the rest turn grey and take no taps.
    const bool clickAble = !chosen && IsWorthUpgrading(m_EPropType);
    // False while nothing is chosen, since an empty optional equals no type.
    const bool isChosen = chosen == m_EPropType;

    MV->eg_upgrade_button->SetInteractable(clickAble);
    MV->ad_image->node().SetActive(clickAble);
    MV->hook_image->node().SetActive(isChosen);

    const Color tint = clickAble || isChosen ? kWhite : kUnavailable;
    MV->bg_image->SetColor(tint);
    MV->icon_image->SetColor(tint);
}

void MUpgradePropOffer::OnCreate() {
    VUIComponent::OnCreate();
    for (const auto& [name, type] : kChoices) {
        const Ref<Node> choice = gameobject()->FindDeep(name);
        // A choice that this layout lacks is skipped, and the others still work.
        if (!choice) continue;

        const Ref<MEgUpgradePropView> view = choice->Get<MEgUpgradePropView>();
        // Copies the type into the handler, which outlives this loop.
        view->eg_upgrade_button->onClick.Subscribe(*this, [this, type = type] { OnClickUpgradeVideo(type); });
        m_UpgradePropComps.push_back({type, view});
    }
}

void MUpgradePropOffer::RefreshUpgradePropUsable() {
    // The kept flag is read first, so it is used up by this opening even if a booster has already
    // been chosen.
    const bool stands =
        std::exchange(_keyUpgradePropUsableState, false) || MGamePlaySingle::Current().TryToGetUpPropType();
    // An offer that stands is not put to the ad module again. That also keeps a chosen upgrade on
    // view when no video is on offer.
    const bool isOffered =
        stands || (M::OpenModule().HasFunction(EFunction::UpGradeProp) && M::ShowADModule().IsVideoOffered(*this));

    gameobject()->SetActive(isOffered);
    if (isOffered) RefreshUpgradeBtn();
}

void MUpgradePropOffer::RefreshUpgradeBtn() {
    const std::optional<EPropType> chosen = MGamePlaySingle::Current().TryToGetUpPropType();
    for (const MUpgradePropComp& choice : m_UpgradePropComps) choice.Refresh(chosen);
}

void MUpgradePropOffer::OnClickUpgradeVideo(EPropType type) {
    if (!_isChoosable || !MShowADModule::CheckHasVideoInShowState()) return;
    // Stored before the video starts, because OnAdUseSuccessed is not told which choice it was
    // for.
    _upgradeType = type;
    M::ShowADModule().ShowVideoBehindOverlay(*this);
}

void MUpgradePropOffer::OnAdUseSuccessed() {
    // Comes before RefreshUpgradeBtn, which asks again for the chosen type and draws the hook from
    // it.
    M::Archive().mahjGameEvent().SetUpPropAble(_upgradeType);
    M::ShowADModule().AddPlayVideoADCount(VideoADKey());
    V::UIModule().ClosePanel<MDoingPanel>();
    RefreshUpgradeBtn();
}

void MUpgradePropOffer::OnAdUseFail() {
    V::UIModule().ClosePanel<MDoingPanel>();
}

}  // namespace Menagerie
