#include "framework/ui/v_ui_module.h"
#include "game/home/m_home_panel.h"
#include "game/mahjong/ui/m_enter_game_panel.h"
#include "game/shop/prompts/m_out_app_panel.h"
#include "game/shop/prompts/m_request_coin_panel.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"
#include "game/zoo/ui/m_open_zoo_panel.h"
#include "tests/game_support/builder_test.h"
#include "tests/game_support/test_player.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

/// Two taps in quick succession, as an impatient player makes them: the second comes while the screen that the first
/// asked for is still on its way.
class OneScreenTest : public Testing::BuilderTest {
protected:
    static constexpr int kFee = 50;

    void SetUp() override {
        BuilderTest::SetUp();
        SetPlayerLevel(2);
        SetCount(EItem::GAMESTAGE, 7);
        SetCount(EItem::GOLD, 0);
        SetCount(EItem::DOLLAR, 500);
        zoo().CreateBuildingPreview();
        zoo().TweenCameraFocus(V::RowData<BuildingRowData>(kKiosk)->defPos, 0);
        RunSeconds(2.5);
    }

    /// Where a tap reaches that control now; "hint" is the bubble over the park that offers a building.
    Vec2 PointOf(std::string_view control) {
        if (control != "hint") return Drive::FindTappable(control).value().rect.center();
        std::vector<Node*> bubbles = V::Panel<MSceneToolsPanel>()->gameobject()->children();
        std::erase_if(bubbles, [](const Node* node) { return !node->Find("click"); });
        return WindowPointOf(*bubbles.at(0)->Find("click"));
    }

    /// A tap on that control where it is now, or, for "back", the back key.
    std::function<void()> Reach(std::string_view control) {
        if (control == "back") {
            return [this] {
                Do("key back");
                RunFrames();
            };
        }
        const Vec2 point = PointOf(control);
        return [this, point] { session().Tap(point); };
    }
};

struct Crossing {
    std::string first;
    std::vector<std::string> then;  ///< Each while what the first asked for is still on its way.
    std::string opens;
    std::vector<std::string> staysClosed;
};

TEST_F(OneScreenTest, ASecondTapWhileAPanelIsOnItsWayOverTheHomeScreenDoesNothing) {
    // The bubble opens the not-enough-gold prompt over the home screen, and the door the open-zoo panel; the home
    // screen stays under either. The back key acts on the home screen.
    const std::vector<Crossing> crossings{
        {"hint", {"MHomePanel/play"}, "MRequestCoinPanel", {"MEnterGamePanel"}},
        {"MHomePanel/door", {"MHomePanel/play", "back"}, "MOpenZooPanel", {"MEnterGamePanel", "MOutAppPanel"}},
    };
    for (const Crossing& crossing : crossings) {
        SCOPED_TRACE(crossing.first);
        std::vector<std::function<void()>> inputs{Reach(crossing.first)};
        for (const std::string& control : crossing.then) inputs.push_back(Reach(control));
        for (const std::function<void()>& input : inputs) input();
        // The first load of a panel takes a few frames; the last input must come before it is over.
        ASSERT_TRUE(V::UIModule().IsAnyDynamicPanelWaiting()) << "the last input came too late";
        RunSeconds(1.5);
        EXPECT_TRUE(IsOpen(crossing.opens));
        for (const std::string& panel : crossing.staysClosed) EXPECT_FALSE(IsOpen(panel)) << panel;

        V::UIModule().ClosePanels({VType::Of<MRequestCoinPanel>(), VType::Of<MEnterGamePanel>(),
                                   VType::Of<MOpenZooPanel>(), VType::Of<MOutAppPanel>(), VType::Of<MHomePanel>()},
                                  /*except=*/false);
        RunFrames(2);
        GoHome();
        RunSeconds(1);
    }
}

TEST_F(OneScreenTest, PlayFromThePromptOverTheHomeScreenStartsOneLevelForOneFee) {
    const Vec2 play = PointOf("MHomePanel/play");  // Not tappable once the prompt is on its way.
    session().Tap(PointOf("hint"));
    session().Tap(play);
    Wait("MRequestCoinPanel");
    RunSeconds(1);
    Shot("prompt_over_home");
    Tap("MRequestCoinPanel/play");
    Tap("MEnterGamePanel/play");
    Testing::TestPlayer(session()).WaitUntilPlayable();
    RunSeconds(1);

    EXPECT_EQ(Count(EItem::DOLLAR), 500 - kFee);
    for (const char* panel : {"MHomePanel", "MRequestCoinPanel", "MEnterGamePanel"})
        EXPECT_FALSE(IsOpen(panel)) << panel;
    EXPECT_FALSE(CanTap("MHomePanel/play"));
}

}  // namespace
}  // namespace Menagerie
