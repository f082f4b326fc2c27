/*
 * Feeds the game damaged saves, package files and phone messages and checks that it still starts,
 * keeps the player's save and changes no item count. The save tests take a save from a played
 * game, damage it and store it under the save's preference key as part of a new launch. The
 * package test works on a copy of the package, damaging one file at a time and restoring it before
 * the save is checked. Damage and play are drawn from the endurance seed, and the effort setting
 * scales the number of rounds or cases.
 */
#include <chrono>
#include <filesystem>
#include <limits>

#include "framework/assets/loading/v_progress_state.h"
#include "framework/core/e_player_prefs.h"
#include "framework/core/v.h"
#include "framework/core/v_game_machine.h"
#include "framework/core/v_tools.h"
#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/services/phone_bridge.h"
#include "tests/game/endurance/monkey.h"
#include "tests/game/endurance/mutator.h"
#include "tests/game_support/full_park.h"
#include "tests/game_support/loaded_game_test.h"
#include "tests/game_support/package_copy.h"
#include "tests/support/effort.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

constexpr auto kSaveKey = EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2;
constexpr int kLaunchFrames = 330;
// Set as the ticket count before the package is damaged; finding it again after a later load shows
// that the save came through.
constexpr int kTelltaleTickets = 4711;
// A launch reaches its start screen in some 150 frames and a fraction of a second, several times that under the
// sanitizers.
constexpr int kMostLaunchFrames = 1800;
constexpr double kMostLaunchSeconds = 20;

/// The numbers in a document, depth first, each named by its path.
void CollectNumbers(const Json& json, const std::string& path, std::vector<std::string>& names) {
    // Must visit in the same order as ReplaceNumber, since a position in this list is used there
    // as the index. For {"a":[5,{"b":7}]} it gives "/a[0]" and "/a[1]/b".
    if (json.isNumber()) names.push_back(path);
    if (json.isArray()) {
        for (std::size_t i = 0; i < json.size(); ++i) CollectNumbers(json[i], fmt::format("{}[{}]", path, i), names);
    }
    if (json.isObject()) {
        for (const auto& [name, member] : json.AsObject()) CollectNumbers(member, path + "/" + name, names);
    }
}

/// Replaces the number that comes `index`-th in that order. Returns whether it was reached.
bool ReplaceNumber(Json& json, int& index, const Json& value) {
    // Only numbers count the index down, because the left test guards the decrement. With index 1
    // and the numbers 5 and 7, the 5 lowers it to 0 and the 7 is replaced. The caller's variable
    // is used up on the way.
    if (json.isNumber() && index-- == 0) {
        json = value;
        return true;
    }
    if (json.isArray()) {
        for (Json& element : json.AsArray()) {
            if (ReplaceNumber(element, index, value)) return true;
        }
    }
    if (json.isObject()) {
        for (auto& [name, member] : json.AsObject()) {
            if (ReplaceNumber(member, index, value)) return true;
        }
    }
    return false;
}

class DamagedInputTest : public Testing::LoadedGameTest {
protected:
    /// A save with something in every record.
    Json PlayedSave() {
        Testing::SaveFullPark();
        SetCount(EItem::GAMESTAGE, 45);
        SetCount(EItem::DOLLAR, 9000);
        Launch();
        Play(200);
        return Do("save")["save"];
    }

    void Play(int actions) {
        RunFrames(kLaunchFrames);
        // A random action may quit the game, so the loop stops there rather than act on a game
        // that is ending.
        for (int i = 0; i < actions && !Application::isQuitRequested(); ++i) monkey.Act(session());
    }

    /// Launches on a package with that one file changed, and then again on the whole one.
    void ExpectSaveSurvives(const std::string& file, const std::string& bytes) {
        SCOPED_TRACE(file);
        // The file must already exist; its contents are kept here to be put back after the damaged
        // launch.
        const std::string whole = Files::Read(file).value();
        Quit();
        ASSERT_TRUE(Files::Write(file, bytes));
        try {
            Launch();
            RunFrames(kLaunchFrames);
            Do("pause");
        } catch (const std::runtime_error&) {
            // Without its boot scene the program says so and ends.
        }
        Quit();
        logs().Take(LogLevel::Exception);  // A panel may well fail without its template.

        // The whole file goes back before loading, so a wrong ticket count points to what the
        // damaged launch did to the save and not to the damage itself.
        ASSERT_TRUE(Files::Write(file, whole));
        Load();
        ASSERT_EQ(Count(EItem::TICKET), kTelltaleTickets);
    }

    Testing::Mutator mutator{Testing::EnduranceSeed()};
    Testing::Monkey monkey{Testing::EnduranceSeed()};
};

TEST_F(DamagedInputTest, ADamagedSaveIsPlayedOnOrSetAsideWhole) {
    const Json save = PlayedSave();
    for (int round = 0; round < 8 * Testing::Effort(); ++round) {
        // Seven rounds in eight change values or structure and dump the result as JSON again; the
        // eighth, such as round 7 or 15, changes raw bytes, so the text may not parse at all.
        const std::string text = round % 8 == 7 ? mutator.MutateBytes(save.Dump()) : mutator.MutateJson(save).Dump();
        const int refusals = logs().Count("整个存档丢失");
        Launch([&] { Prefs().SetString(kSaveKey, text); });
        Play(25);

        ASSERT_EQ(Log::CountOf(LogLevel::Exception), 0) << text;
        // No new refusal in the log means the save was played on, so there is no copy set aside to
        // look for.
        if (logs().Count("整个存档丢失") == refusals) continue;
        // The key ends in the hash of the refused text, so the copy must match the damaged save
        // byte for byte.
        const std::string key = fmt::format("{}_{}", EPlayerPrefs::Unreadable_archive, VTools::CalculateMD5Hash(text));
        EXPECT_EQ(Prefs().GetString(key), text);
    }
}

TEST_F(DamagedInputTest, EveryNumberOfASaveAtItsExtremesStillStarts) {
    PlayedSave();
    // With a cycle running, the visitor limit and the stamps all count.
    MSceneData::Zoo()->DoBussessAtPoint(EBussessPhase::Freedom, 0.5f);
    // Taken only now, so that it holds the running cycle; the save PlayedSave returned is from
    // before it.
    const Json save = Do("save")["save"];
    std::vector<std::string> names;
    CollectNumbers(save, "", names);
    const std::vector<Json> extremes = {
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(), -1};
    const auto isTappable = [] {
        const VGameMachine* machine = V::GameMachine();
        if (!machine || dynamic_cast<VProgressState*>(machine->trunkState())) return false;
        return std::ranges::any_of(Drive::SurveyUi(), &Drive::UiNode::tappable);
    };

    // Briefly a spread of the cases; the effort of the endurance run reaches every one.
    const int cases = static_cast<int>(names.size() * extremes.size());
    // With 300 numbers there are 1500 cases: effort 1 gives a step of 75 and 20 launches, effort 2
    // a step of 18. Once the divisor exceeds the cases the quotient is 0, and the lower bound of 1
    // keeps the loop moving.
    const int step = std::max(1, cases / (20 * Testing::Effort() * Testing::Effort()));
    for (int at = static_cast<int>(Testing::EnduranceSeed() % step); at < cases; at += step) {
        // Cases run through all extremes of one number before the next: case 7 is the second
        // number with the third extreme.
        const int field = at / static_cast<int>(extremes.size());
        const Json& extreme = extremes[at % extremes.size()];
        SCOPED_TRACE(fmt::format("{} = {}", names[field], extreme.Dump()));
        Json damaged = save;
        int index = field;
        ASSERT_TRUE(ReplaceNumber(damaged, index, extreme));

        const auto start = std::chrono::steady_clock::now();
        Launch([&] { Prefs().SetString(kSaveKey, damaged.Dump()); });
        EXPECT_TRUE(RunUntil(isTappable, kMostLaunchFrames));
        // On to whatever the save brings up over the home screen.
        if (const auto play = Drive::FindTappable("MFirstLoadingPanel/play")) session().Tap(play->rect.center());
        RunFrames(240);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), kMostLaunchSeconds);
        EXPECT_EQ(Log::CountOf(LogLevel::Exception), 0);
    }
}

TEST_F(DamagedInputTest, ADamagedPackageNeverCostsTheSave) {
    SetCount(EItem::TICKET, kTelltaleTickets);
    const Testing::PackageCopy package;
    options.packageFolder = package.path();

    const std::string config = package.path() + "/config.ini";
    const std::string everyKey =
        "UPDATE_MODE=off\nWWW_SYNC_NUM=20\nSHOW_LOG=true\nTIME_SCALE=1\nFORCE_LANGUAGE=german\nCLEAN_ARCHIVE=true";
    std::vector<std::string> everyLaunchReads, others;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(package.path() + "/android")) {
        const std::string file = entry.path();
        // A manifest is named like the folder it lies in, as in android/android.
        const bool isManifest = entry.path().filename() == entry.path().parent_path().filename();
        if (entry.is_regular_file())
            (isManifest || Text::Contains(file, "/config/") ? everyLaunchReads : others).push_back(file);
    }

    for (int round = 0; round < 2 * Testing::Effort(); ++round) {
        ExpectSaveSurvives(config, mutator.MutateBytes(everyKey));
        // One file from each group per round, so the files read at every launch get their turn
        // however many others there are.
        for (std::vector<std::string>* files : {&everyLaunchReads, &others}) {
            // Directory iteration has no fixed order; sorting lets the same seed pick the same
            // file.
            std::ranges::sort(*files);
            const std::string& file = (*files)[mutator.Below(files->size())];
            ExpectSaveSurvives(file, mutator.MutateBytes(Files::Read(file).value()));
        }
    }
}

TEST_F(DamagedInputTest, DamagedPhoneMessagesChangeNoCount) {
    const Json items = Do("save")["save"]["_itemDict"];
    for (int round = 0; round < 100 * Testing::Effort(); ++round) {
        // Type alternates by 2 and event by 3, so six rounds in a row cover all six pairs.
        const Json message = Json::Object{{"ad_adtype", round % 2 ? "video" : "interstitial"},
                                          {"ad_event", std::array{"onAdShow", "onRewarded", "onAdClosed"}[round % 3]}};
        for (const char* method : {"GetSDKMessage", "GetTaskRewardsCallBack", "GetGDRPListenerCallBack"}) {
            PhoneBridge::Current().SendMessage(method, mutator.MutateBytes(message.Dump()));
            PhoneBridge::Current().SendMessage(method, mutator.MutateJson(message).Dump());
        }
        RunFrames();
    }
    EXPECT_EQ(Do("save")["save"]["_itemDict"], items);
}

}  // namespace
}  // namespace Menagerie
