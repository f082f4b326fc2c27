#include <filesystem>

#include "framework/core/e_player_prefs.h"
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

namespace Menagerie {
namespace {

constexpr auto kSaveKey = EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2;
constexpr int kLaunchFrames = 330;
constexpr int kTelltaleTickets = 4711;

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
        for (int i = 0; i < actions && !Application::isQuitRequested(); ++i) monkey.Act(session());
    }

    /// Launches on a package with that one file changed, and then again on the whole one.
    void ExpectSaveSurvives(const std::string& file, const std::string& bytes) {
        SCOPED_TRACE(file);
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
        const std::string text = round % 8 == 7 ? mutator.MutateBytes(save.Dump()) : mutator.MutateJson(save).Dump();
        const int refusals = logs().Count("整个存档丢失");
        Launch([&] { Prefs().SetString(kSaveKey, text); });
        Play(25);

        ASSERT_EQ(Log::CountOf(LogLevel::Exception), 0) << text;
        if (logs().Count("整个存档丢失") == refusals) continue;
        const std::string key = fmt::format("{}_{}", EPlayerPrefs::Unreadable_archive, VTools::CalculateMD5Hash(text));
        EXPECT_EQ(Prefs().GetString(key), text);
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
        const bool isManifest = entry.path().filename() == entry.path().parent_path().filename();
        if (entry.is_regular_file())
            (isManifest || Text::Contains(file, "/config/") ? everyLaunchReads : others).push_back(file);
    }

    for (int round = 0; round < 2 * Testing::Effort(); ++round) {
        ExpectSaveSurvives(config, mutator.MutateBytes(everyKey));
        for (std::vector<std::string>* files : {&everyLaunchReads, &others}) {
            std::ranges::sort(*files);
            const std::string& file = (*files)[mutator.Below(files->size())];
            ExpectSaveSurvives(file, mutator.MutateBytes(Files::Read(file).value()));
        }
    }
}

TEST_F(DamagedInputTest, DamagedPhoneMessagesChangeNoCount) {
    const Json items = Do("save")["save"]["_itemDict"];
    for (int round = 0; round < 100 * Testing::Effort(); ++round) {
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
