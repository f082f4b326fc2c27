/*
 * Runs the building catalogue as a scrolling list with far fewer cards than entries. Open creates
 * missing entries, refreshes their offers, sorts them and selects a tab; ShowSelectedTab then
 * hides the entries that do not belong and lends cards to those near the view. Cards travel
 * between the entries and _idelList, parked under hide_recttransform while idle. Scrolling repeats
 * the lending step once the list has moved by a card's width.
 */
#include "game/zoo/buildings/catalogue/m_building_panel.h"

#include "framework/tables/table_rows.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/m_home_panel.h"
#include "game/zoo/buildings/catalogue/m_building_list_item.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/ui/scroll_rect.h"

namespace Menagerie {
namespace {

// The template's card pitch and leading margin.
constexpr float ItemSizeX = 466;
constexpr float kListMargin = 28;

// Upper limit on the entries that hold a card at once, including a spare on the left.
constexpr int kMostCards = 8;
constexpr int kCardsThatPlayIn = 6;
// The six cards start at 0, 0.04 and so on up to 0.2 seconds.
constexpr float kPlayInStagger = 0.04f;
constexpr float kPlayInSeconds = 0.8f;

/// The others follow `EBuildingType`.
constexpr int kNewTab = 0;

// A building without showWithoutStock appears once the scene has a record of it. The design house
// is left out in either case.
bool IsListed(const BuildingRowData& row, const MSceneData& sceneData) {
    if (row.scenID != sceneData.key() || row.key == EBuildingKey::DesignHouse) return false;
    return row.showWithoutStock || sceneData.buildingDict().HasData(row.key);
}

}  // namespace

struct MBuildingPanelView : VView {
    Ref<Toggle> type_0_toggle;
    Ref<Toggle> type_1_toggle;
    Ref<Toggle> type_2_toggle;
    Ref<Toggle> type_3_toggle;
    Ref<ScrollRect> build_scrollrect;
    Ref<RectTransform> hide_recttransform;
    Ref<Button> close_button;

    // The order counts: ShowSelectedTab compares a toggle's place here with a building's type plus
    // one.
    std::array<Ref<Toggle>, 4> tabs() const { return {type_0_toggle, type_1_toggle, type_2_toggle, type_3_toggle}; }

    VIEW_FIELDS(MBuildingPanelView, type_0_toggle, type_1_toggle, type_2_toggle, type_3_toggle, build_scrollrect,
                hide_recttransform, close_button);
};

void MBuildingPanel::OpenWithCurrencyBar() {
    V::UIModule().OpenPanel<MBuildingPanel>();
    M::FloatPanel().ChangeLvTitle(true, true);
    M::FloatPanel().ChangeCurrency(true, true, false);
}

MBuildingPanel::MBuildingPanel() : MGuidedPanel("building_panel") {
    Needs({MTools::GetComponentPath(MBuildingListItem::kTemplate),
           MTools::GetComponentPath(MBuildingItemGameObject::kTemplate), MTools::GetAtlasPath(EAtlas::building_icons),
           MTools::GetAtlasPath(EAtlas::achievement_icons)});
}

void MBuildingPanel::DoStart() {
    MGuidedPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
    for (const Ref<Toggle>& tab : MV->tabs()) {
        tab->onValueChanged.Subscribe(*this, [this](bool isOn) { OnToggleChange(isOn); });
    }
    MV->build_scrollrect->onValueChanged.Subscribe(*this, [this](Vec2) { OnScrollValueChanged(); });
}

void MBuildingPanel::Open(bool direct, const VArgs& args) {
    MGuidedPanel::Open(direct, args);
    M::FloatPanel().ChangeLvTitle(true, false);
    const MBussinessScene* scene = MBussinessScene::Current();
    if (!scene) return;

    ListBuildings(scene->sceneData());
    // With nothing new or upgradable the first tab would be empty, so it is hidden and the next
    // one selected.
    const bool hasNews = std::ranges::any_of(_buildingComponentList,
                                             [](const auto& entry) { return entry->offer().isNewOrUpgradable(); });
    MV->type_0_toggle->node().SetActive(hasNews);
    (hasNews ? MV->type_0_toggle : MV->type_1_toggle)->SetIsOn(true);
    // Called directly because the toggle may already be on from an earlier opening, while the
    // entries behind it have changed.
    ShowSelectedTab();
}

void MBuildingPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    MGuidedPanel::Close(direct, gcAssetsMemoryWhenClosed);
    M::FloatPanel().ChangeLvTitle(false, false);
}

void MBuildingPanel::DoDestroy() {
    // A slot must not take a card along into its pool.
    for (const auto& entry : _buildingComponentList) BackAnItemGameObject(*entry);
    // Comes after the cards are handed back, which still uses the view's hidden node.
    MGuidedPanel::DoDestroy();
}

void MBuildingPanel::OnClickClose() {
    CloseSelf();
    MHomePanel::ReturnHome();
}

// Entries outlast a closing of the panel, so a later call adds just the buildings that have become
// listed since.
void MBuildingPanel::ListBuildings(const MSceneData& sceneData) {
    auto& entries = _buildingComponentList;
    for (const BuildingRowData& row : V::Rows<BuildingRowData>()) {
        const bool hasEntry =
            std::ranges::any_of(entries, [&](const auto& entry) { return entry->row().key == row.key; });
        if (hasEntry || !IsListed(row, sceneData)) continue;
        entries.push_back(MakeChild<MBuildingListItem>(row, MV->build_scrollrect->content()->node()));
    }

    // Must come before the sort, which compares the offers refreshed here.
    for (const auto& entry : entries) entry->UpdateState(sceneData);
    std::ranges::sort(entries, SortBuildingItem, &MBuildingListItem::offer);
    // Moving each entry to the end in turn leaves the slots on screen in sorted order.
    for (const auto& entry : entries) entry->gameobject()->SetAsLastSibling();
}

void MBuildingPanel::OnToggleChange(bool isOn) {
    // A switch of tabs also reports the toggle that goes off; acting on that would build the list
    // twice.
    if (isOn) ShowSelectedTab();
}

void MBuildingPanel::ShowSelectedTab() {
    const auto tabs = MV->tabs();
    const auto tab = std::ranges::find_if(tabs, [](const Ref<Toggle>& each) { return each->isOn(); }) - tabs.begin();
    for (const auto& entry : _buildingComponentList) {
        entry->gameobject()->SetActive(tab == kNewTab ? entry->offer().isNewOrUpgradable()
                                                      : entry->row().type + 1 == tab);
    }

    // Leftover momentum would carry the list away from the start position set next.
    MV->build_scrollrect->StopMovement();
    MV->build_scrollrect->content()->SetAnchoredX(0);
    // Lends the cards first, since the play-in skips entries without one. The scroll handler
    // cannot be relied on for this: it ignores movements shorter than a card.
    RefreshEntitysByScroll();
    ShowBuildingItenPlayIn();
}

float MBuildingPanel::scrolledDistance() const {
    // The content moves to negative x as the player scrolls on, so the sign is turned to give a
    // distance that grows.
    return -MV->build_scrollrect->content()->anchoredPosition().x;
}

void MBuildingPanel::OnScrollValueChanged() {
    if (std::abs(scrolledDistance() - _lastScrollPosX) >= ItemSizeX) RefreshEntitysByScroll();
}

void MBuildingPanel::RefreshEntitysByScroll() {
    _lastScrollPosX = scrolledDistance();
    // At a distance of 1000, (1000 - 28) / 466 is about 2.09, which gives 2 and then 1 after the
    // step back, so entries 1 to 8 get cards. At 0 the result is -1 and entries 0 to 6 do. The
    // spare on the left covers scrolling back before the next refresh is due.
    int left = static_cast<int>(std::floor((_lastScrollPosX - kListMargin) / ItemSizeX));
    if (left > 0) --left;

    // Cards come back before any is lent, so that no more are made than can be in view.
    std::vector<MBuildingListItem*> inView;
    // Counts visible slots alone, because entries hidden by the tab take up no room in the list.
    int index = 0;
    for (const auto& entry : _buildingComponentList) {
        if (entry->isShown() && index >= left && index < left + kMostCards) {
            inView.push_back(entry.get());
        } else {
            BackAnItemGameObject(*entry);
        }
        if (entry->isShown()) ++index;
    }
    for (MBuildingListItem* entry : inView) {
        // An entry that stayed in view keeps its card, so nothing is redrawn or subscribed twice.
        if (!entry->card()) entry->LinkMBuildingItemGameObject(GetAnItemGameObject());
    }
}

void MBuildingPanel::ShowBuildingItenPlayIn() {
    int index = 0;
    for (const auto& entry : _buildingComponentList) {
        if (!entry->card()) continue;
        if (index < kCardsThatPlayIn) {
            entry->card()->PlayIn(static_cast<float>(index++) * kPlayInStagger);
        } else {
            // Cards past the sixth are put straight into place, in case an earlier play-in is
            // still moving them.
            entry->card()->StopPlayIn();
        }
    }
    _checkTween.Kill();
    // An empty delay used as a timer: IsReady2Guide answers false while it runs. Killing the old
    // one makes a change of tab start the wait again.
    _checkTween = Delay(*this, kPlayInSeconds, [] {});
}

MBuildingPanel::Card MBuildingPanel::GetAnItemGameObject() {
    if (_idelList.empty()) return MakeChild<MBuildingItemGameObject>(MV->hide_recttransform->node());

    const Card card = _idelList.back();
    _idelList.pop_back();
    return card;
}

// Does nothing for an entry without a card, so callers can pass entries without checking.
void MBuildingPanel::BackAnItemGameObject(MBuildingListItem& entry) {
    if (!entry.card()) return;

    const Card card = entry.UnLinkMBuildingItemGameObject();
    card->MoveTo(MV->hide_recttransform->node());
    _idelList.push_back(card);
}

}  // namespace Menagerie
