#include <fmt/core.h>

#include <cctype>
#include <chrono>

#include "framework/ui/v_ui_module.h"
#include "game/home/m_home_panel.h"
#include "game/progression/guide/m_guide_panel.h"
#include "tests/game_support/builder_test.h"
#include "tests/game_support/test_player.h"
#include "tests/support/effort.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

using Testing::TestPlayer;

constexpr int kLastStage = 120;
constexpr int kAreas = 5;
/// Stages a short run plays; a raised effort plays them all.
constexpr int kShortRunStages = 20;
/// Waits in a row after which dollars are not coming.
constexpr int kMostWaitsInARow = 6;
/// One business cycle, and a little more for the queue to form again.
constexpr int kCycleSeconds = 5 * 60 + 5;
constexpr int kPanelFrames = 30;
constexpr int kLookFrames = 15;
constexpr int kMostSettleSteps = 400;
constexpr int kMostLevelSteps = 3000;

/// What the player had on leaving a level's victory.
struct StageRecord {
    int stage = 0;
    int gold = 0;
    int dollars = 0;
    int playerLevel = 0;
    int areas = 0;
    int stalemates = 0;
    int shuffles = 0;
    int giveUps = 0;
    int waits = 0;
    int purchases = 0;
    int openings = 0;    ///< Of the zoo.
    double seconds = 0;  ///< Of the test's own time, so far.
};

/// A new player who only taps: it plays the levels in order, buys and upgrades what its gold affords, opens the zoo
/// when visitors queue, and moves the clock only to wait out a business cycle when it cannot pay a level's fee.
class PlaythroughTest : public Testing::BuilderTest {
protected:
    void SetUp() override {
        withTutorial = true;
        Launch();
        Tap("MFirstLoadingPanel/play");
    }

    static MGuidePanel* guide() { return V::Module<VUIModule>() ? V::Panel<MGuidePanel>() : nullptr; }
    static bool isGuiding() { return guide() && guide()->currentGuideData(); }

    static std::optional<Drive::UiNode> Find(std::string_view name) { return Drive::FindTappable(name); }

    bool TapIfThere(std::string_view name) {
        const std::optional<Drive::UiNode> control = Find(name);
        if (!control) return false;
        session().Tap(control->rect.center());
        RunFrames(kPanelFrames);
        return true;
    }

    /// The first number in a text, or -1.
    static int NumberIn(std::string_view text) {
        const auto first = std::ranges::find_if(text, [](char each) { return each >= '0' && each <= '9'; });
        if (first == text.end()) return -1;
        int number = 0;
        for (auto each = first; each != text.end() && (std::isdigit(*each) || *each == ','); ++each) {
            if (*each != ',') number = number * 10 + (*each - '0');
        }
        return number;
    }

    /// The controls that a tap would reach, for a message.
    static std::string Controls() {
        std::string text;
        for (const Drive::UiNode& node : Drive::SurveyUi()) {
            if (node.tappable && node.kind != "label") text += fmt::format(" {}/{}", node.panel, node.name);
        }
        return text;
    }

    /// Deals with whatever stands between the player and the home screen's Play.
    void Settle() {
        for (int step = 0; step < kMostSettleSteps; ++step) {
            if (guide() && guide()->acceptsInput()) {
                TestPlayer(session()).ObeyGuide();
                continue;
            }
            if (IsOpen("MLevelUpPanel")) {
                RunSeconds(2);
                TapIfThere("MLevelUpPanel/bg");
                continue;
            }
            if (IsOpen("MOpenZooPanel")) {
                if (TapIfThere("MOpenZooPanel/open") && !IsOpen("MOpenZooPanel")) {
                    ++_openings;
                } else {
                    TapIfThere("MOpenZooPanel/close");
                }
                RunSeconds(2);
                continue;
            }
            if (IsEditing() && !IsPoppedUp()) {
                Place();
                continue;
            }
            if (IsInLevel()) {
                FinishLevel();
                continue;
            }
            // A panel may still be on its way over the home screen, which takes no taps until it has come.
            if (CanTap("MHomePanel/play") && !isGuiding() && V::Panel<MHomePanel>()->takesTaps()) return;
            if (!TapAnExit()) RunFrames(kLookFrames);
        }
        throw std::runtime_error("cannot come home; open: " + Do("panels").Dump() + Controls());
    }

    /// Closes the topmost pop-up as a player who takes what is free would.
    bool TapAnExit() {
        for (const char* exit :
             {"collect", "claim", "get", "ok", "MDailyRewardPanel/tap", "close", "leave", "later", "no", "cancel"}) {
            if (TapIfThere(exit)) return true;
        }
        return false;
    }

    /// Whether a panel stands over the home screen or the edit bar.
    bool IsPoppedUp() {
        return IsAnyOpenBut({"MHomePanel", "MSceneToolsPanel", "MFloatPanel", "MGuidePanel", "MMsgPanel"});
    }

    bool IsAnyOpenBut(std::initializer_list<std::string_view> beneath) {
        const Platform::Json answer = Do("panels");
        return std::ranges::any_of(answer["panels"].AsArray(), [&](const Platform::Json& panel) {
            return !std::ranges::count(beneath, panel.AsString());
        });
    }

    static bool IsEditing() { return zoo().activeBuilding() && zoo().activeBuilding()->inEditing(); }

    /// Confirms the building in edit where it stands, or else moves it about until it fits.
    void Place() {
        const auto hasCameraArrived = [] {
            if (!IsEditing()) return true;
            const Vec3 away = zoo().rig().focus() - zoo().activeBuilding()->position();
            return std::abs(away.x) + std::abs(away.z) < 0.01f;
        };
        (void)RunUntil(hasCameraArrived, 600);
        RunSeconds(0.7);
        const std::pair<int, int> steps[] = {{0, 0}, {2, 0}, {0, 2}, {-2, 0}, {-2, 0}, {0, -2}, {0, -2}, {2, 0},
                                             {2, 0}, {2, 0}, {0, 4}, {-4, 0}, {-4, 0}, {0, -6}, {6, 0},  {0, 8}};
        for (const auto& [x, z] : steps) {
            // A step of the guide or a pop-up may come first; it leaves the building in edit.
            if (!IsEditing() || isGuiding() || IsPoppedUp()) return;
            if (x || z) DragBy(x, z);
            if (CanTap("confirm")) {
                Tap("confirm");
                RunFrames(kPanelFrames);
                return;
            }
        }
        Shot("no_place");
        throw std::runtime_error("no free place for the building; open: " + Do("panels").Dump());
    }

    /// Buys, upgrades or places what the catalogue shows at a price the gold covers. False when there is nothing.
    bool BuyOrUpgradeOne() {
        Tap("MHomePanel/building");
        Wait("MBuildingPanel");
        RunSeconds(1);
        for (const char* tab : {"type_0", "type_1", "type_2", "type_3"}) {
            if (!TapIfThere(fmt::format("MBuildingPanel/{}", tab))) continue;
            RunSeconds(1);
            if (const std::optional<Drive::UiNode> choice = CheapestOffer()) {
                session().Tap(choice->rect.center());
                RunFrames(kPanelFrames);
                return true;
            }
        }
        // A pop-up may have come over the catalogue; coming home deals with both.
        TapIfThere("MBuildingPanel/close");
        return false;
    }

    /// Of the cards in view, the button that buys, upgrades or places for the least gold that the player has.
    static std::optional<Drive::UiNode> CheapestOffer() {
        std::optional<Drive::UiNode> cheapest;
        int cheapestPrice = 0;
        for (const Drive::UiNode& node : Drive::SurveyUi()) {
            if (node.panel != "MBuildingPanel" || !node.tappable) continue;
            const bool isPlace = node.name == "set_able";
            if (!isPlace && node.name != "buy" && node.name != "upgrade") continue;
            const int price = isPlace ? 0 : NumberIn(node.text);
            if (price < 0 || price > gold() || (cheapest && price >= cheapestPrice)) continue;
            cheapest = node;
            cheapestPrice = price;
        }
        return cheapest;
    }

    /// Whether the door shows that visitors are waiting.
    bool CanOpenZoo() { return CanTap("MHomePanel/door") && !IsShown("MHomePanel", "doortime"); }

    static bool IsShown(std::string_view panel, std::string_view name) {
        return std::ranges::any_of(Drive::SurveyUi(),
                                   [&](const auto& node) { return node.panel == panel && node.name == name; });
    }

    void OpenZoo() {
        Tap("MHomePanel/door");
        Wait("MOpenZooPanel");
        RunFrames(kPanelFrames);
        Tap("MOpenZooPanel/open");
        ++_openings;
        RunSeconds(2);
    }

    /// Moves the clock past the business cycle that runs, and opens the zoo again.
    void WaitForBusiness() {
        Do(fmt::format("clock {}", kCycleSeconds));
        ++_waits;
        RunSeconds(2);
        Settle();
    }

    /// From the home screen to the victory's collection. Gives false when the fee cannot be paid.
    bool PlayLevel() {
        Tap("MHomePanel/play");
        Wait("MEnterGamePanel");
        RunFrames(kPanelFrames);
        if (const auto fee = Find("MEnterGamePanel/costnum"); fee && NumberIn(fee->text) > Count(EItem::DOLLAR)) {
            Tap("MEnterGamePanel/close");
            return false;
        }
        if (!TapIfThere("MEnterGamePanel/play2ticket")) Tap("MEnterGamePanel/play");
        FinishLevel();
        return true;
    }

    bool IsInLevel() {
        return session().Run("board")["playable"].AsBool() || IsOpen("MVictoryPanel") || IsOpen("MDeadGamePanel") ||
               IsOpen("MRealFailPanel");
    }

    /// Plays the level that has begun until its victory is collected.
    void FinishLevel() {
        TestPlayer player(session());
        bool hasWon = false;
        for (int step = 0; step < kMostLevelSteps; ++step) {
            if (guide() && guide()->acceptsInput()) {
                try {
                    player.ObeyGuide();
                } catch (const std::runtime_error&) {
                    // The step's tiles cannot be reached yet while its words are still being spoken.
                    RunFrames(kLookFrames);
                }
                continue;
            }
            if (IsAnyOpenBut({"MSceneToolsPanel", "MGamingPanel", "MFloatPanel", "MGuidePanel", "MMsgPanel",
                              "MVictoryPanel", "MDeadGamePanel", "MRealFailPanel"}) &&
                TapAnExit()) {
                continue;
            }
            const Platform::Json board = session().Run("board");
            if (board["playable"].AsBool()) {
                player.MakeMove();
                continue;
            }
            if (IsOpen("MVictoryPanel")) {
                hasWon = true;
                // An advertisement may stand over it, which this player closes at once.
                if (!TapIfThere("system/close") && !isGuiding()) TapIfThere("MVictoryPanel/collect");
                RunFrames(kLookFrames);
                continue;
            }
            if (hasWon) return Record(stage() - 1);
            if (IsOpen("MDeadGamePanel")) {
                ++_stalemates;
                const std::optional<Drive::UiNode> shuffle = Find("MGamingPanel/shuffle");
                // A count or a price on the button; a video is not for this player.
                if (shuffle && NumberIn(shuffle->text) >= 0 && TapIfThere("MGamingPanel/shuffle")) {
                    ++_shuffles;
                } else {
                    ++_giveUps;
                    TapIfThere("MDeadGamePanel/endgame");
                }
                continue;
            }
            if (IsOpen("MRealFailPanel") && !TapIfThere("system/close")) TapIfThere("MRealFailPanel/play");
            RunFrames(kLookFrames);
        }
        throw std::runtime_error(
            fmt::format("stage {} never ends; open: {}{}", stage(), Do("panels").Dump(), Controls()));
    }

    static int stage() { return Count(EItem::GAMESTAGE); }
    static int openAreas() {
        int open = 0;
        for (const auto& area : zoo().sceneData().areaDict().GetDatas()) open += area->dataOpen() ? 1 : 0;
        return open;
    }

    /// Plays on until that stage is the next, or throws where it sticks.
    void PlayUpTo(int lastStage) {
        Settle();
        int waitsInARow = 0;
        while (stage() <= lastStage && stage() <= kLastStage) {
            while (BuyOrUpgradeOne()) {
                ++_purchases;
                Settle();
            }
            Settle();
            if (CanOpenZoo()) {
                OpenZoo();
                Settle();
            }
            if (!PlayLevel()) {
                if (++waitsInARow > kMostWaitsInARow) throw std::runtime_error("the zoo earns too little for the fee");
                WaitForBusiness();
                if (CanOpenZoo()) OpenZoo();
                Settle();
                continue;
            }
            waitsInARow = 0;
            Settle();
        }
    }

    void Record(int stage) {
        _records.push_back({stage, gold(), Count(EItem::DOLLAR), Count(EItem::LEVEL), openAreas(), _stalemates,
                            _shuffles, _giveUps, _waits, _purchases, _openings,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count()});
    }

    void PrintRecord() const {
        std::string text =
            "stage level  gold dollars areas stalemates shuffles give-ups waits purchases openings seconds\n";
        for (const StageRecord& each : _records) {
            text += fmt::format("{:5} {:5} {:5} {:7} {:5} {:10} {:8} {:8} {:5} {:9} {:8} {:7.1f}\n", each.stage,
                                each.playerLevel, each.gold, each.dollars, each.areas, each.stalemates, each.shuffles,
                                each.giveUps, each.waits, each.purchases, each.openings, each.seconds);
        }
        fmt::print("{}", text);
    }

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::vector<StageRecord> _records;
    int _stalemates = 0;
    int _shuffles = 0;
    int _giveUps = 0;
    int _waits = 0;
    int _purchases = 0;
    int _openings = 0;
};

TEST_F(PlaythroughTest, AFreePlayerFinishesTheCampaign) {
    const bool isWhole = Testing::Effort() > 1;
    const int lastStage = isWhole ? kLastStage : kShortRunStages;
    try {
        PlayUpTo(lastStage);
    } catch (const std::exception& fault) {
        PrintRecord();
        FAIL() << "stuck at stage " << stage() << ": " << fault.what();
    }
    PrintRecord();

    EXPECT_GT(stage(), lastStage);
    if (isWhole) {
        EXPECT_EQ(openAreas(), kAreas);
    }
    EXPECT_EQ(Do("stats")["exceptions"].Dump(), "0");
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Menagerie
