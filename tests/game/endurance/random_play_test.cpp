/*
 * Plays the game at random from three kinds of save until a budget of frames is spent, and stops
 * at the first thing that breaks. Each launch hooks the fixture into every frame, where it records
 * changes of panels and looks for crossed screens and doubled charges. Those checks only store a
 * fault; the test's loop asserts on it after each action, together with logged exceptions, open
 * screens and item counts. Relaunches happen inside the same test, so frame totals and the trail
 * of panels carry over from one run to the next.
 */
#include <deque>

#include "framework/ui/v_ui_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/home/m_home_panel.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/ui/current_level_row.h"
#include "game/mahjong/ui/m_real_fail_panel.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "tests/game/endurance/monkey.h"
#include "tests/game_support/full_park.h"
#include "tests/game_support/loaded_game_test.h"
#include "tests/support/effort.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

using MahjPlayGameLogic::EGameProgresss;
using MahjPlayGameLogic::MGamePlaySingle;

// Multiplied by the effort: an effort of 2 plays each career for 30,000 frames.
constexpr int kFramesPerEffort = 15'000;
constexpr int kActionsBetweenWaysHome = 150;
// An average and not a period: each action has a chance of 1 in 300.
constexpr int kActionsPerRelaunch = 300;

enum class Career { Fresh, Middle, Late };
// In the order of Career and of the values given to the suite, since a test's name is looked up by
// its index.
constexpr std::array kCareerNames{"Fresh", "Middle", "Late"};

class RandomPlayTest : public Testing::LoadedGameTest, public testing::WithParamInterface<Career> {
protected:
    void SetUp() override {
        options.seed = Testing::EnduranceSeed();
        withTutorial = GetParam() == Career::Fresh;
        if (withTutorial) return;

        // The game has to be up before its items can be set. A fresh career skips all this and
        // starts with the tutorial.
        Load();
        if (GetParam() == Career::Late) Testing::SaveFullPark();
        SetCount(EItem::GAMESTAGE, GetParam() == Career::Late ? 117 : 26);
        if (GetParam() == Career::Middle) M::ItemModule().ModifyItemNum(EItem::LEVEL, 7, true);
        SetCount(EItem::GOLD, 3000);
        SetCount(EItem::DOLLAR, 4000);
    }

    // Carries the total of frames over, since the engine's count starts again: after 5,000 frames,
    // frame 200 of the next run is reported as 5,200. The seed moves on by one, so that runs
    // differ and can still be repeated. A stored fault is kept.
    void Relaunch() {
        _framesOfEarlierRuns = frames();
        ++options.seed;
        // The new game has new modules, so CheckFrame must subscribe to them again.
        _isWatchingCharges = false;
        _chargesThisStart = 0;
        Launch();
        Runtime::Current().EachFrame(Phase::Destruction, *this, [this] {
            NotePanels();
            if (IsRunning()) CheckFrame();
        });
    }

    /// The first thing that went wrong on a frame, and when; empty while all is well.
    const std::string& fault() const { return _fault; }

    /// How the game got here, for a failure's message.
    std::string Trail() const {
        return fmt::format("frame {}; the panels were:\n{}", frames(),
                           Text::Join({_trail.begin(), _trail.end()}, "\n"));
    }

    int frames() const { return _framesOfEarlierRuns + (Runtime::Exists() ? Time::frameCount() : 0); }

    /// The screens take turns; each leads to the next when it closes.
    static int OpenScreenCount() {
        const VUIModule* ui = V::Module<VUIModule>();
        if (!ui) return 0;
        return static_cast<int>(std::ranges::count_if(
            ui->panelStack(), [](const VPanel* panel) { return panel->isScreen() && panel->isOpened(); }));
    }

    /// False during a launch, when there is nothing to count yet.
    static bool IsRunning() { return V::Module<MItemModule>() != nullptr; }

private:
    // Keeps the first fault only, as later ones may just follow from it.
    void Fail(std::string_view what) {
        if (_fault.empty()) _fault = fmt::format("{} at frame {}", what, frames());
    }

    /// Each frame's own checks, which find a crossing of screens where it begins.
    void CheckFrame() {
        MGamePlaySingle& driver = MGamePlaySingle::Current();
        // Subscribes on the first checked frame of a run, because the modules do not exist before
        // that. The amount passed on is before minus after, so going from 500 to 380 is a charge
        // of 120 and a gain is negative.
        if (!std::exchange(_isWatchingCharges, true)) {
            M::ItemModule().onItemChange.Subscribe(
                *this, [this](EItem item, int before, int after) { NoteCharge(item, before - after); });
            driver.onNotifyGameResult.Subscribe(*this, [this](EGameProgresss progress) {
                if (progress == EGameProgresss::Start) _chargesThisStart = 0;
            });
        }
        // While no level is under way a payment is forgotten at each check. Two therefore add up
        // only within one frame, or once the level counts as under way.
        if (!driver.isUnderWay()) _chargesThisStart = 0;

        const VUIModule& ui = V::UIModule();
        // Home may lie in the stack beneath a board; only a control of it that can be tapped is a
        // fault. The survey of the whole interface is taken just for frames where both are there.
        if (!driver.IsInGameArea() || !ui.IsPanelInStack(V::Panel<MHomePanel>())) return;
        const std::vector<Drive::UiNode> nodes = Drive::SurveyUi();
        const auto homeControl = std::ranges::find_if(
            nodes, [](const Drive::UiNode& node) { return node.panel == "MHomePanel" && node.tappable; });
        if (homeControl != nodes.end()) Fail(fmt::format("home's {} can be tapped over a board", homeControl->name));
    }

    /// A ticket goes only for an entry; the level's fee in dollars counts as one where no board is out whose boosters
    /// they might have bought, or where the final fail offers a replay.
    void NoteCharge(EItem item, int spent) {
        if (spent <= 0 || (item != EItem::TICKET && item != EItem::DOLLAR)) return;
        const MGamePlaySingle& driver = MGamePlaySingle::Current();
        const bool isReplay = V::UIModule().IsPanelInStack(V::Panel<MRealFailPanel>());
        const GamelevelRowData* level = CurrentLevelRow();
        // With a fee of 100, spending 100 dollars without a board counts as an entry and spending
        // 30 does not. On a board, 100 counts only while the final fail panel is in the stack.
        const bool isFee = level && spent == level->enterfee && (!driver.IsInGameArea() || isReplay);
        if (item == EItem::DOLLAR && !isFee) return;

        if (++_chargesThisStart > 1) Fail("a second entry was paid for one start");
        if (driver.isUnderWay() && !isReplay) Fail("an entry was paid while a level was under way");
    }

    void NotePanels() {
        constexpr std::size_t kLongestTrail = 25;
        const VUIModule* ui = V::Module<VUIModule>();
        // The exchange stores the new stack and gives back the old one, so a line is added only
        // when the two differ.
        if (!ui || std::exchange(_panels, ui->panelStack()) == ui->panelStack()) return;

        std::string line = std::to_string(frames());
        for (const VPanel* panel : _panels) line += " " + Text::ClassName(typeid(*panel));
        _trail.push_back(line);
        if (_trail.size() > kLongestTrail) _trail.pop_front();
    }

    VPanelList _panels;
    std::deque<std::string> _trail;
    int _framesOfEarlierRuns = 0;
    std::string _fault;
    bool _isWatchingCharges = false;
    int _chargesThisStart = 0;  ///< Entries paid since the level being started was asked for.
};

TEST_P(RandomPlayTest, NothingBreaksAndHomeIsAlwaysWithinReach) {
    // Three streams for each seed, one for each career: a seed of 5 gives 15, 16 and 17, and 6
    // starts at 18.
    Testing::Monkey monkey(Testing::EnduranceSeed() * 3 + static_cast<int>(GetParam()));
    Relaunch();
    for (int action = 1; frames() < kFramesPerEffort * Testing::Effort(); ++action) {
        monkey.Act(session());
        // After a request to quit there is no home to look for, and the relaunch below takes over.
        if (action % kActionsBetweenWaysHome == 0 && !Application::isQuitRequested() &&
            !monkey.FindWayHome(session())) {
            Shot("stranded");
            FAIL() << "stranded at " << Trail();
        }

        ASSERT_EQ(Log::CountOf(LogLevel::Exception), 0) << Trail();
        ASSERT_EQ(fault(), "") << Trail();
        ASSERT_LE(OpenScreenCount(), 1) << Trail();
        ASSERT_FALSE(IsOpen("MHomePanel") && IsOpen("MBankPanel")) << Trail();
        // Covers every number from GOLD to TICKET, and stops if the game is between launches, when
        // there is no item module to ask.
        for (int item = static_cast<int>(EItem::GOLD); item <= static_cast<int>(EItem::TICKET) && IsRunning(); ++item) {
            ASSERT_GE(Count(static_cast<EItem>(item)), 0) << "item " << item << " at " << Trail();
        }
        // Comes after the checks, so that the state a run ends in is checked before it is dropped.
        if (Application::isQuitRequested() || monkey.random().Range(0, kActionsPerRelaunch) == 0) Relaunch();
    }

    // Logged errors do not fail the test; each different message is printed once.
    const std::vector<std::string> errors = logs().errors();
    for (const std::string& error : std::set(errors.begin(), errors.end())) fmt::print("logged: {}\n", error);
    fmt::print("{} frames\n", frames());
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomPlayTest, testing::Values(Career::Fresh, Career::Middle, Career::Late),
                         [](const auto& info) { return kCareerNames[info.index]; });

}  // namespace
}  // namespace Menagerie
