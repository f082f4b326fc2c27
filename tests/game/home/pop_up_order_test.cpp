#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/m_home_panel.h"
#include "game/home/m_home_pop_ui_helper.h"
#include "game/mahjong/ui/m_enter_game_panel.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

class PopUpOrderTest : public Testing::LoadedGameTest {
protected:
    /// Comes home from an empty screen, and names the pop-ups that greet the player.
    std::vector<std::string> ComeHome() {
        V::UIModule().ClosePanels({VType::Of<MFloatPanel>()}, /*except=*/true);
        RunFrames(2);
        MHomePopUIHelper::OpenHomeAndCheckPopPanel();
        RunSeconds(1);

        std::vector<std::string> popUps;
        for (const char* panel : {"MSevenDayPanel", "MDailyRewardPanel", "MFBLoginPanel", "MSalePackPanel",
                                  "MBankPanel", "MPopRatePanel"}) {
            if (IsOpen(panel)) popUps.push_back(panel);
        }
        return popUps;
    }

    static MBuildingModel& designHouse() {
        return *MBussinessScene::Current()->GetBuildingModel(MDefine::DesignHouseBuildingKey);
    }
};

TEST_F(PopUpOrderTest, WithEverythingDueEachReturnShowsTheNextOne) {
    using testing::ElementsAre;
    SetCount(EItem::GAMESTAGE, 13);
    SetCount(EItem::GAMESTAGE, 28);
    M::Archive().SetSevendayLogin(-1);
    M::DepositBoxModule().AddDepositBox(100000);
    for (const EItem level : {EItem::LEVEL, EItem::SHOW_LEVEL}) M::ItemModule().ModifyItemNum(level, 4, true);
    ASSERT_TRUE(MSceneData::Zoo()->areaDict().GetData(10002)->DataOpen());

    EXPECT_THAT(ComeHome(), ElementsAre());
    Wait("MHomePanel");
    EXPECT_EQ(designHouse().data()->uiLevel(), 1);

    EXPECT_THAT(ComeHome(), ElementsAre("MSevenDayPanel"));
    M::Archive().SetSevendayLogin(2);
    for (const char* next : {"MDailyRewardPanel", "MFBLoginPanel", "MSalePackPanel", "MBankPanel", "MPopRatePanel"}) {
        EXPECT_THAT(ComeHome(), ElementsAre(next));
    }
    EXPECT_THAT(ComeHome(), ElementsAre());
    EXPECT_TRUE(IsOpen("MHomePanel"));
}

TEST_F(PopUpOrderTest, HomeOpensWhenTheDesignHouseCannotBeUpgraded) {
    SetCount(EItem::GAMESTAGE, 20);
    MHomePopUIHelper::OpenHomeAndCheckPopPanel();
    // Its only upgrade is spent while the camera is still on its way.
    ASSERT_TRUE(designHouse().data()->DataUpgrade());

    Wait("MHomePanel");
    EXPECT_EQ(designHouse().data()->uiLevel(), 0);
}

/// A way off the home screen that does not wait for it to finish opening, and the panel it leads to, if any.
struct WayOff {
    const char* name;
    std::function<void()> take;
    const char* leadsTo;
};

void PrintTo(const WayOff& way, std::ostream* out) {
    *out << way.name;
}

/// The sale pack is due, and so waits for the home screen; the player is gone before it has opened.
class PopUpForHomeTest : public PopUpOrderTest, public testing::WithParamInterface<WayOff> {};

TEST_P(PopUpForHomeTest, APopUpThatWaitsForHomeIsDroppedWhenThePlayerHasLeft) {
    SkipLoginRewards();
    M::Archive().SetFbLoginpanelPoped(true);
    SetCount(EItem::GAMESTAGE, 13);
    SetCount(EItem::GAMESTAGE, 28);
    ComeHome();  // The design house builds itself first.
    Wait("MHomePanel");

    V::UIModule().ClosePanels({VType::Of<MFloatPanel>()}, /*except=*/true);
    RunFrames(2);
    MHomePopUIHelper::OpenHomeAndCheckPopPanel();
    ASSERT_TRUE(RunUntil([] { return V::Panel<MHomePanel>()->isOpening(); }));
    GetParam().take();
    RunSeconds(1.5);

    EXPECT_FALSE(IsOpen("MSalePackPanel"));
    EXPECT_FALSE(IsOpen("MHomePanel"));
    if (*GetParam().leadsTo) {
        EXPECT_TRUE(IsOpen(GetParam().leadsTo));
    }
}

INSTANTIATE_TEST_SUITE_P(, PopUpForHomeTest,
                         testing::Values(WayOff{"ForAScreen", [] { MEnterGamePanel::OpenMEnterGamePanel(); },
                                                "MEnterGamePanel"},
                                         // As a long press on a building, or the guide's flight to one.
                                         WayOff{"ToThePark", [] { V::UIModule().ClosePanel<MHomePanel>(); }, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Menagerie
