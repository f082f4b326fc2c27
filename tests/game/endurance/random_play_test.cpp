#include <deque>

#include "framework/ui/v_ui_module.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "tests/game/endurance/monkey.h"
#include "tests/game_support/full_park.h"
#include "tests/game_support/loaded_game_test.h"
#include "tests/support/effort.h"

namespace Menagerie {
namespace {

constexpr int kFramesPerEffort = 15'000;
constexpr int kActionsBetweenWaysHome = 150;
constexpr int kActionsPerRelaunch = 300;

enum class Career { Fresh, Middle, Late };
constexpr std::array kCareerNames{"Fresh", "Middle", "Late"};

class RandomPlayTest : public Testing::LoadedGameTest, public testing::WithParamInterface<Career> {
protected:
    void SetUp() override {
        options.seed = Testing::EnduranceSeed();
        withTutorial = GetParam() == Career::Fresh;
        if (withTutorial) return;

        Load();
        if (GetParam() == Career::Late) Testing::SaveFullPark();
        SetCount(EItem::GAMESTAGE, GetParam() == Career::Late ? 117 : 26);
        if (GetParam() == Career::Middle) M::ItemModule().ModifyItemNum(EItem::LEVEL, 7, true);
        SetCount(EItem::GOLD, 3000);
        SetCount(EItem::DOLLAR, 4000);
    }

    void Relaunch() {
        _framesOfEarlierRuns = frames();
        ++options.seed;
        Launch();
        Runtime::Current().EachFrame(Phase::Destruction, *this, [this] { NotePanels(); });
    }

    /// How the game got here, for a failure's message.
    std::string Trail() const {
        return fmt::format("frame {}; the panels were:\n{}", frames(),
                           Text::Join({_trail.begin(), _trail.end()}, "\n"));
    }

    int frames() const { return _framesOfEarlierRuns + (Runtime::Exists() ? Time::frameCount() : 0); }

    /// These take turns; each leads to the next when it closes.
    int OpenScreenCount() {
        constexpr std::array kScreens{"MHomePanel", "MEnterGamePanel", "MGamingPanel", "MBuildingPanel"};
        return static_cast<int>(std::ranges::count_if(kScreens, [this](const char* panel) { return IsOpen(panel); }));
    }

    /// False during a launch, when there is nothing to count yet.
    static bool IsRunning() { return V::Module<MItemModule>() != nullptr; }

private:
    void NotePanels() {
        constexpr std::size_t kLongestTrail = 25;
        const VUIModule* ui = V::Module<VUIModule>();
        if (!ui || std::exchange(_panels, ui->panelStack()) == ui->panelStack()) return;

        std::string line = std::to_string(frames());
        for (const VPanel* panel : _panels) line += " " + Text::ClassName(typeid(*panel));
        _trail.push_back(line);
        if (_trail.size() > kLongestTrail) _trail.pop_front();
    }

    VPanelList _panels;
    std::deque<std::string> _trail;
    int _framesOfEarlierRuns = 0;
};

TEST_P(RandomPlayTest, NothingBreaksAndHomeIsAlwaysWithinReach) {
    Testing::Monkey monkey(Testing::EnduranceSeed() * 3 + static_cast<int>(GetParam()));
    Relaunch();
    for (int action = 1; frames() < kFramesPerEffort * Testing::Effort(); ++action) {
        monkey.Act(session());
        if (action % kActionsBetweenWaysHome == 0 && !Application::isQuitRequested() &&
            !monkey.FindWayHome(session())) {
            Shot("stranded");
            FAIL() << "stranded at " << Trail();
        }

        ASSERT_EQ(Log::CountOf(LogLevel::Exception), 0) << Trail();
        ASSERT_LE(OpenScreenCount(), 1) << Trail();
        ASSERT_FALSE(IsOpen("MHomePanel") && IsOpen("MBankPanel")) << Trail();
        for (int item = static_cast<int>(EItem::GOLD); item <= static_cast<int>(EItem::TICKET) && IsRunning(); ++item) {
            ASSERT_GE(Count(static_cast<EItem>(item)), 0) << "item " << item << " at " << Trail();
        }
        if (Application::isQuitRequested() || monkey.random().Range(0, kActionsPerRelaunch) == 0) Relaunch();
    }

    const std::vector<std::string> errors = logs().errors();
    for (const std::string& error : std::set(errors.begin(), errors.end())) fmt::print("logged: {}\n", error);
    fmt::print("{} frames\n", frames());
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomPlayTest, testing::Values(Career::Fresh, Career::Middle, Career::Late),
                         [](const auto& info) { return kCareerNames[info.index]; });

}  // namespace
}  // namespace Menagerie
