/*
 * Opens the building catalogue on the home screen and checks which entries it shows, in what
 * order, and what its cards lead to: a purchase, the prompt for gold, a level-up or nothing at
 * all. The entries are read from the list's nodes, which are named after building keys. What
 * decides an entry's lock is also asked directly of the offer, without a panel.
 */
#include "framework/ui/v_ui_module.h"
#include "game/zoo/buildings/building_offer.h"
#include "game/zoo/buildings/catalogue/m_building_panel.h"
#include "game/zoo/buildings/dialogs/m_buy_building_panel.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "tests/game_support/builder_test.h"

namespace Menagerie {
namespace {

using testing::ElementsAre;

class CatalogueTest : public Testing::BuilderTest {
protected:
    // Found through the panda's slot, so that slot must exist, even if it is hidden by the chosen
    // type.
    static const Node& list() { return *SlotOf(kPanda)->parent(); }

    static std::vector<int> ShownKeys() {
        std::vector<int> keys;
        for (const Node* slot : list().children()) {
            // Slots that the chosen type hides stay in the list, so they are skipped. The rest
            // come in the order of the nodes, which is the order on the screen.
            if (slot->activeSelf()) keys.push_back(std::stoi(slot->name()));
        }
        return keys;
    }

    static BuildingOffer OfferOf(int key) { return {zoo().sceneData(), *V::RowData<BuildingRowData>(key)}; }
};

TEST_F(CatalogueTest, PutsWhatCanBeDoneFirst) {
    SetPlayerLevel(3);
    Own(kPanda);
    Own(kKiosk);
    zoo().sceneData().CreatBuildingData(50005);

    Tap("MHomePanel/building");
    Wait("MBuildingPanel");
    // A guide must not point at a card while the panel is still moving in, so readiness comes
    // after the opening.
    EXPECT_FALSE(V::Panel<MBuildingPanel>()->IsReady2Guide());
    RunSeconds(0.8);
    EXPECT_TRUE(V::Panel<MBuildingPanel>()->IsReady2Guide());
    EXPECT_THAT(ShownKeys(), ElementsAre(50005, 20002, 30002, 40001, 40002, 10001, 10003, kPanda))
        << "new, then upgradable";
    EXPECT_FALSE(SlotOf(EBuildingKey::DesignHouse));
    EXPECT_FALSE(SlotOf(50001)) << "a blueprint that has not been researched";
    Shot("catalogue_new");

    Tap("type_2");
    RunSeconds(1);
    EXPECT_THAT(ShownKeys(), ElementsAre(50005, 30002, kKiosk, 30003, 30004, 30005, 30006)) << "locked ones by level";
    Shot("catalogue_shops");
}

TEST_F(CatalogueTest, ALockNamesTheNextUpgradeOrTheAreaThatIsMissing) {
    SetPlayerLevel(2);
    Own(kPanda);
    // The panda is owned at level 2, so the level named here is that of its next upgrade and not
    // that of its purchase.
    EXPECT_EQ(OfferOf(kPanda).unLockLevel, 3);

    SetPlayerLevel(6);
    EXPECT_TRUE(OfferOf(20004).isLocked()) << "its area has not been shown open";
    // The level is reached, and still the entry is locked: the area counts separately from the
    // level.
    EXPECT_EQ(OfferOf(20004).unLockLevel, 6);
}

TEST_F(CatalogueTest, LendsCardsOnlyToTheEntriesInView) {
    Tap("MHomePanel/building");
    Tap("type_3");
    const std::vector<int> keys = ShownKeys();
    // The last entry starts out of view and must not hold a card yet. After the swipes it must.
    EXPECT_EQ(SlotOf(keys.back())->childCount(), 0);

    for (int swipe = 0; swipe < 6; ++swipe) {
        session().Drag({1200, 400}, {100, 400});
        for (const int key : keys) {
            const float x = WindowPointOf(*SlotOf(key)).x;
            // Entries between -150 and 1430 need their card, which includes a margin beyond the
            // screen, so that a card is there before it scrolls in.
            EXPECT_TRUE(x < -150 || x > 1430 || SlotOf(key)->childCount() == 1) << key << " is in view without a card";
        }
        // Counts the entries that hold a card. The limit of 8 shows that cards are handed on and
        // not made for the whole list.
        EXPECT_LE(std::ranges::count(list().children(), 1, &Node::childCount), 8);
    }
    EXPECT_EQ(SlotOf(keys.back())->childCount(), 1);
}

TEST_F(CatalogueTest, TooLittleGoldLeadsToThePromptAndBack) {
    SetCount(EItem::GOLD, 39);
    Tap("MHomePanel/building");
    TapOnCard(kPanda, "buy");
    Wait("MRequestCoinPanel");
    Shot("request_coin");
    // The refused purchase must leave no record, or the building would be owned without being paid
    // for.
    EXPECT_FALSE(RecordOf(kPanda));

    Tap("MRequestCoinPanel/close");
    Wait("MBuildingPanel");
    Do("key back");
    Wait("MHomePanel");

    Tap("MHomePanel/building");
    TapOnCard(kPanda, "buy");
    Wait("MRequestCoinPanel");
    Tap("MRequestCoinPanel/play");
    Wait("MEnterGamePanel");
    RunSeconds(0.5);
    // Going on to a level closes the whole chain behind it: the prompt, the catalogue and home.
    EXPECT_FALSE(IsOpen("MBuildingPanel") || IsOpen("MHomePanel") || IsOpen("MRequestCoinPanel"));
}

TEST_F(CatalogueTest, ACardTappedWhileTheCatalogueClosesDoesNothing) {
    SetCount(EItem::GOLD, 1000);
    Tap("MHomePanel/building");
    Wait("MBuildingPanel");
    RunSeconds(1);
    const Ref<Node> buy = SlotOf(kPanda)->FindDeep("buy");
    // Taken while the catalogue stands still, because the node cannot be relied on for a position
    // once the panel is closing.
    const Vec2 point = WindowPointOf(*buy);

    Tap("MBuildingPanel/close");
    // Home is on its way at first, which alone would refuse the tap.
    ASSERT_TRUE(RunUntil([] { return !V::UIModule().IsAnyDynamicPanelWaiting(); }));
    ASSERT_TRUE(V::Panel<MBuildingPanel>()->isClosing());
    // As a panel does that switches its group on again while it closes: then only the rule for taps refuses.
    V::Panel<MBuildingPanel>()->canvasGroup()->SetInteractable(true);
    session().Tap(point);
    // And as a guide passes a tap on.
    EXPECT_FALSE(EventSystem::Send(buy, &PointerHandler::OnPointerClick));
    RunSeconds(1);
    EXPECT_FALSE(RecordOf(kPanda));
    EXPECT_EQ(gold(), 1000);
    EXPECT_FALSE(zoo().activeBuilding());
    const Json answer = Do("panels");
    std::vector<std::string> panels;
    for (const Json& panel : answer["panels"].AsArray()) panels.push_back(panel.AsString());
    // The exact list shows both that the catalogue has gone and that the tap has opened nothing in
    // its place.
    EXPECT_THAT(panels, ElementsAre("MSceneToolsPanel", "MHomePanel", "MFloatPanel", "MMsgPanel"));
}

TEST_F(CatalogueTest, ALevelEarnedByTheGateIsCelebratedDespiteItsStory) {
    SetCount(EItem::CURRENT_EXP, 30);
    Tap("MHomePanel/building");
    TapOnCard(EBuildingKey::Doors, "upgrade");
    Wait("MLevelUpPanel");
    RunSeconds(2);
    Tap("MLevelUpPanel/bg");

    Wait("MHomePanel");
    RunSeconds(0.5);
    // The level shown catches up only after the celebration, so this tells that the panel has done
    // its work.
    EXPECT_EQ(Count(EItem::SHOW_LEVEL), 2);
    EXPECT_EQ(gold(), 30);
}

TEST_F(CatalogueTest, AGrantedBuildingIsAnnouncedAndItsCallbackRunsOnce) {
    int closings = 0;
    V::UIModule().OpenPanel<MBuyBuildingPanel>({.buildingID = kPanda, .closeCallBack = {*this, [&] { ++closings; }}});
    Wait("MBuyBuildingPanel");
    Shot("bought_building");
    Tap("MBuyBuildingPanel/close");
    // Leaves time for a second call of the callback, which the count below would reveal.
    RunSeconds(0.5);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsOpen("MBuyBuildingPanel"));
}

}  // namespace
}  // namespace Menagerie
