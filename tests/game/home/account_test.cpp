/*
 * Drives the account and cloud save features through the game's own panels and checks what the
 * player, the save, the backend and the log end up with. A test loads the game, usually pointing
 * it at the fixture's local backend, signs in from the options panel and then meets a message box,
 * a choice between two saves or a failure box. Helpers for signing in, choosing and checking
 * failure assume the panel before them is already open, so their order matters. The current login
 * service supplies the user id, and that id also names the cloud file, so changing it mid-test
 * moves the test to another account.
 */
#include <chrono>
#include <limits>

#include "framework/core/e_player_prefs.h"
#include "framework/core/system_language.h"
#include "framework/core/v_tools.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/launch/m_first_loading_panel.h"
#include "game/home/account/m_fb_module.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/text.h"
#include "platform/host/application.h"
#include "platform/io/preferences.h"
#include "platform/services/social_login.h"
#include "tests/game/home/home_test.h"
#include "tests/support/json_path.h"
#include "tools/backend/server.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

constexpr int kRewardDollars = 500;
// Id of the text in the failure box. It is looked up at each check, so ExpectFailure also works
// after the game has changed language.
constexpr int kFailedText = 100410;
// An unusual count, so a save that was dropped and replaced by a new game shows up as a different
// number of tickets.
constexpr int kTelltaleTickets = 4711;

using Testing::At;

/// The two halves of a save's binding, as a damaged text may hold them.
struct Binding {
    // Kept as Json rather than strings so that a half can hold a number, an object, an array or
    // null.
    Json platform, id;
};

/// The save's text with its binding replaced.
std::string WithBinding(Json save, const Binding& binding) {
    // The save comes in by value, so the caller's copy stays intact and can be damaged afresh in
    // each round.
    save.Set("bind_platform_name", binding.platform);
    save.Set("bind_platform_id", binding.id);
    return save.Dump();
}

/// What the save module keeps aside of a text that it could not read whole.
std::string KeptAside(const std::string& text) {
    // The key contains the MD5 hash of the whole text, so a lookup needs exactly the text that was
    // loaded; one changed byte gives another key.
    return Prefs().GetString(fmt::format("{}_{}", EPlayerPrefs::Unreadable_archive, VTools::CalculateMD5Hash(text)));
}

class AccountTest : public HomeTest {
protected:
    // The backend address has to be set in the callback given to Load. Tests that do without this
    // helper leave the setting alone.
    void LoadWithBackend() {
        Load([this] { Application::settings().Set("cloud_save_url", backend.cloudSaveUrl()); });
    }

    // Read from the service at each call and not cached, so a test that assigns a new userId gets
    // the matching id and CloudName at once.
    static std::string userId() { return SocialLogin::Current().userId; }
    static std::string CloudName() {
        return Application::productName() + "/facebook/" + MArchive::CloudFileName("facebook", userId());
    }

    /// From the options, through the stand-in's sheet.
    void LogIn() {
        // Needs the options panel open, and returns after the tap on the sheet without waiting for
        // the login's result.
        Tap("MOptionPanel/fb");
        Tap("sign_in");
    }

    // Both cards name their button "load", so the caption tells them apart. FAIL leaves this
    // helper but not the calling test, which runs on with the failure recorded.
    void Choose(std::string_view caption) {
        Wait("MArchiveComparisonPanel");
        for (const Drive::UiNode& node : Drive::SurveyUi()) {
            if (node.name == "load" && node.text == caption) return session().Tap(node.rect.center());
        }
        FAIL() << "no card offers " << caption;
    }

    // Failure means the message box with the failure text and no progress panel left behind it.
    // The half second after closing the box gives a wrongly paid reward time to appear before its
    // absence is checked.
    void ExpectFailure() {
        Wait("MCommonBoxPanel");
        EXPECT_TRUE(Shows(VTools::GetLanguageText(kFailedText)));
        EXPECT_FALSE(IsOpen("MDoingPanel"));
        Tap("MCommonBoxPanel/ok");
        RunSeconds(0.5);
        EXPECT_FALSE(IsOpen("MGotItemPanel"));
    }

    // Polls the stored text for a count of any item, not just gold. It is a plain substring
    // search, so 432 would also match a count of 4321; use numbers that no other count in the save
    // begins with.
    bool IsUploaded(int gold) {
        return RunUntil(
            [&] { return backend.save(CloudName()).find(fmt::format("\"_num\":{}", gold)) != std::string::npos; },
            100000);
    }

    // Belongs to the fixture, so uploaded saves outlive a reload or a change of data folder within
    // one test, which is what lets a second device find them.
    Backend::Server backend;
};

// Runs without the backend address. The message box has to be confirmed before the reward panel
// can be continued, and the dollars are compared after both. The last part starts a new game and
// expects the comparison panel, which shows that a copy was kept for this account.
TEST_F(AccountTest, TheOfferBindsTheSaveAndPaysAndTheStandInKeepsTheCopy) {
    const int dollars = Count(EItem::DOLLAR);
    GoHome();
    Shot("home_account");
    Tap("MHomePanel/fb");
    Wait("MFBLoginPanel");
    Shot("login_offer");
    Tap("MFBLoginPanel/login");
    Tap("sign_in");
    Tap("MCommonBoxPanel/ok");
    Tap("MGotItemPanel/continue");
    RunSeconds(1);
    EXPECT_EQ(Count(EItem::DOLLAR), dollars + kRewardDollars);
    EXPECT_EQ(M::Archive().bind_platform_id, userId());
    EXPECT_EQ(M::FBModule().userName(), "Test Keeper");
    EXPECT_FALSE(CanTap("MHomePanel/fb"));
    EXPECT_FALSE(logs().Contains(userId()));
    OpenOptions();
    Shot("options_bound");

    // A new game in the same data folder finds that copy.
    LoadSave("");
    OpenOptions();
    LogIn();
    Wait("MArchiveComparisonPanel");
}

TEST_F(AccountTest, TheSignInSheetSpeaksTheLanguageChosenInTheGame) {
    // Collects just the labels of the system panel, so texts of the game's panels behind the sheet
    // don't mix in.
    const auto sheetTexts = [] {
        std::vector<std::string> texts;
        for (const Drive::UiNode& node : Drive::SurveyUi()) {
            if (node.panel == "system" && node.kind == "label") texts.push_back(node.text);
        }
        return texts;
    };
    // From the options, which it leaves open.
    const auto expectSheetIn = [&](const std::vector<std::string>& texts) {
        // Waits until the sheet can be used before reading it. Cancelling counts as a failed
        // login, so the failure box must follow, and it is checked in the language of the moment.
        // The assertion leaves this lambda alone, not the whole test.
        Tap("MOptionPanel/fb");
        ASSERT_TRUE(RunUntil([this] { return CanTap("system/cancel"); }));
        EXPECT_THAT(sheetTexts(), testing::UnorderedElementsAreArray(texts));
        Tap("system/cancel");
        ExpectFailure();
    };
    // Expects the options panel to be open and leaves it open again. Picking a language restarts
    // the game, so the way back leads through the loading panel.
    const auto choose = [this](std::string_view language) {
        Tap("language");
        Wait("MLanguagePanel");
        for (const Drive::UiNode& node : Drive::SurveyUi()) {
            if (node.name == "select" && node.text == language) session().Tap(node.rect.center());
        }
        WaitForRestart();
        Tap("MFirstLoadingPanel/play");
        OpenOptions();
    };

    Load([] { Prefs().SetInt(EPlayerPrefs::Pre_language, static_cast<int>(SystemLanguage::French)); });
    OpenOptions();
    // Order is free but repeats count: the sign-in text must appear twice, as two separate labels.
    expectSheetIn({"Se connecter", "Test Keeper", "Compte de test\u00a0: aucun vrai compte n’est utilisé", "Annuler",
                   "Se connecter"});
    choose("Deutsch");
    expectSheetIn(
        {"Anmelden", "Test Keeper", "Testkonto: Es wird kein echtes Konto verwendet", "Abbrechen", "Anmelden"});
    choose("English");
    expectSheetIn({"Sign in", "Test Keeper", "Test account: no real account is used", "Cancel", "Sign in"});
}

TEST_F(AccountTest, ASecondDeviceCanTakeEitherSave) {
    // The first device finds no cloud copy, so it gets the message box instead of the comparison
    // panel. Its upload must have arrived before another device signs in, or that device would
    // have nothing to compare.
    LoadWithBackend();
    SetCount(EItem::GOLD, 4321);
    OpenOptions();
    LogIn();
    Wait("MCommonBoxPanel");
    ASSERT_TRUE(IsUploaded(4321));

    const Testing::TempFolder second, third;
    const auto logInFrom = [&](const Testing::TempFolder& folder) {
        // A fresh data folder makes the next load a new device with its own save. Its gold of 8765
        // differs from the uploaded 4321, so each card can be recognised by its number.
        options.dataFolder = folder.path();
        LoadWithBackend();
        SetCount(EItem::GOLD, 8765);
        OpenOptions();
        LogIn();
        Wait("MArchiveComparisonPanel");
        EXPECT_TRUE(Shows("4,321") && Shows("8,765"));
    };

    logInFrom(second);
    ExpectTextsFit();
    Shot("save_choice");
    const int dollars = Count(EItem::DOLLAR);
    Choose("Load this");
    WaitForRestart();
    EXPECT_EQ(Count(EItem::GOLD), 4321);
    // Taking the cloud save pays nothing. The same starting count serves for the third device
    // below, which keeps its own save and does get the reward.
    EXPECT_EQ(Count(EItem::DOLLAR), dollars);
    EXPECT_FALSE(CanTap("MFirstLoadingPanel/login"));

    logInFrom(third);
    Choose("Keep this");
    Tap("MGotItemPanel/continue");
    EXPECT_EQ(Count(EItem::DOLLAR), dollars + kRewardDollars);
    EXPECT_TRUE(IsUploaded(8765));
    // The temporary folders go out of scope at the end of this body, before the fixture is torn
    // down, so the game has to be closed first.
    Quit();
}

TEST_F(AccountTest, AFaultyCloudBindsAndReplacesNothing) {
    LoadWithBackend();
    OpenOptions();

    // Each fault is used up by one login. The 200 shows that a success status alone isn't enough
    // for the login to go through.
    for (const int status : {500, 403, 200}) {
        backend.AddFault("facebook", {.status = status, .times = 1});
        LogIn();
        ExpectFailure();
    }
    // Ends inside the id string, without closing quote or brace, so it can't be parsed. It carries
    // the word secret and the user id so that the log check below would notice a parse message
    // quoting the text.
    const std::string cutShort = fmt::format(R"({{"secret":1,"bind_platform_id":"{})", userId());
    // An object without content, an array, a cut text and a save bound to another id: each must be
    // refused, and with the same failure box.
    for (const std::string& save : std::vector<std::string>{
             "{}", "[]", cutShort, R"({"_itemDict":{},"bind_platform_name":"facebook","bind_platform_id":"other"})"}) {
        backend.SetSave(CloudName(), save);
        LogIn();
        ExpectFailure();
    }

    EXPECT_FALSE(M::Archive().isBound());
    // No upload may happen, since it would overwrite the cloud copy with this device's save. The
    // log holds the lost-save message four times, matching the four bad texts; the three status
    // faults add none.
    EXPECT_THAT(backend.requests(), testing::Each(testing::Not(testing::HasSubstr("upload"))));
    EXPECT_EQ(logs().Count("整个存档丢失"), 4);
    EXPECT_FALSE(logs().Contains(userId()) || logs().Contains("secret"));
}

TEST_F(AccountTest, ACloudCopyWithAnEndlessCrowdIsTakenAndStartsEveryTime) {
    LoadWithBackend();
    Json copy = Json::Parse(M::Archive().ToJsonText());
    copy.Set("bind_platform_name", "facebook");
    copy.Set("bind_platform_id", userId());
    // Gives each scene the largest visitor limit and the earliest possible time, the values that
    // would make catching up on visitors run longest.
    for (Json& scene : copy.Find("_sceneDict")->Find("_dataList")->AsArray()) {
        scene.Set("_preTouristLimit", std::numeric_limits<std::int32_t>::max());
        scene.Set("_nextBussinessTicks", std::numeric_limits<std::int64_t>::min());
    }
    backend.SetSave(CloudName(), copy.Dump());
    // The sum of all area volumes is the ceiling the loaded limit is held to.
    int mostVisitors = 0;
    for (const AreaRowData& area : V::Rows<AreaRowData>()) mostVisitors += area.volume;
    OpenOptions();
    LogIn();

    Choose("Load this");
    // The first round times the restart after taking the cloud copy, the second a launch from the
    // save stored by then. Launch at the end of the round starts the restart that the next round
    // waits for. Thirty seconds is generous for a normal start but not for a loop counting up to
    // 2147483647.
    for (int launch = 0; launch < 2; ++launch) {
        const auto start = std::chrono::steady_clock::now();
        WaitForRestart();
        Tap("MFirstLoadingPanel/play");
        Wait("MHomePanel");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), 30) << "launch " << launch;
        EXPECT_EQ(M::Archive().bind_platform_id, userId());
        EXPECT_LE(MSceneData::Zoo()->preTouristLimit(), mostVisitors);
        Launch();
    }
    EXPECT_THAT(logs().warnings(), testing::Contains(testing::HasSubstr("]._preTouristLimit 2147483647 lies outside")));
}

TEST_F(AccountTest, ABadValueCostsOnlyItselfInAStoredSaveAndInACloudCopy) {
    SetCount(EItem::TICKET, kTelltaleTickets);
    Json save = Json::Parse(M::Archive().ToJsonText());
    // Fills the lists so that each path in the cases exists and most damaged entries have intact
    // neighbours to compare with.
    save.Set("_playerSegment", Json::Object{{"_conditionList", Json::Array{1, 2, 3, 4, 5}},
                                            {"_conditionResultList", Json::Array{1, 1, 1, 1, 1}}});
    // Rows and counts pair up by position: 10011 has 3, 10021 has 4, 10031 has 5. Cases that
    // damage index 1 hit the 4, so 3 and 5 must still be read.
    save.Set("_mahjongLevelRecord", Json::Object{{"_rowIdRecord", Json::Array{10011, 10021, 10031}},
                                                 {"_rowDataPlayCount", Json::Array{3, 4, 5}}});
    save.Set("_nonConsumableProduct", Json::Array{"blueprint", "piggy"});
    save.Set("_logCacheList", Json::Array{"a=1", "b=2"});
    save.Set("_adjustTokenRecord", Json::Object{{"_persistenceTokenRecordList", Json::Array{"t1", "t2"}}});
    save.Set("_guideDict", Json::Object{{"_dataList", Json::Array{Json::Object{}}}});
    At(save, "_mDailyTaskSaveData").Set("_todayTaskSave", Json::Array{Json::Object{}});
    struct Case {
        const char* path;
        Json value;
        const char* read = "is read as 0";
    };
    // Each case names one place, the bad value put there and how the warning says it was read. For
    // _sevendayLogin with "x" the warning must begin: _sevendayLogin "x" is read as 1.
    const std::vector<Case> cases = {
        {"_playerSegment._conditionList[0]", std::numeric_limits<std::int64_t>::max()},
        {"_playerSegment._conditionList[0]", std::numeric_limits<std::int64_t>::min()},
        {"_playerSegment._conditionList[0]", 2.5},
        {"_playerSegment._conditionResultList[4]", "3"},
        {"_mahjongLevelRecord._rowDataPlayCount[1]", 1e300},
        {"_mahjongLevelRecord._rowDataPlayCount[1]", Json::Object{}},
        {"_nonConsumableProduct[0]", 7, "is read as \"\""},
        {"_logCacheList[1]", Json::Array{"b=2"}, "is read as \"\""},
        {"_adjustTokenRecord._persistenceTokenRecordList[0]", true, "is read as \"\""},
        {"_mahjongLevelRecord._rowDataPlayCount[1]", Json()},
        {"_sevendayLogin", "x", "is read as 1"},
        {"_guideDict._dataList[0]", 10001, "is left out"},
        {"_mDailyTaskSaveData._todayTaskSave[0]", "x", "is left out"},
    };
    // Checks that the neighbours survived and that exactly one warning starts with this path,
    // value and outcome. Taking the warnings keeps those of the stored save from being counted
    // again for the cloud copy.
    const auto expectOnlyThatLost = [&](const Case& each) {
        EXPECT_EQ(Count(EItem::TICKET), kTelltaleTickets);
        EXPECT_FALSE(logs().Contains("整个存档丢失"));
        const MMahjongLevelPlayCountRecord& plays = M::Archive().mahjongLevelRecord();
        EXPECT_EQ(plays.GetMahjongLevelRowDataCount(10011), 3);
        EXPECT_EQ(plays.GetMahjongLevelRowDataCount(10031), 5);
        EXPECT_TRUE(M::Archive().HasProduct("piggy"));
        const std::vector<std::string> warnings = logs().Take(LogLevel::Warning);
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [&](const std::string& line) {
                                            return line.starts_with(
                                                fmt::format("{} {} {}", each.path, each.value.Dump(), each.read));
                                        }),
                  1)
            << testing::PrintToString(warnings);
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", each.path, each.value.Dump()));
        Json damaged = save;
        At(damaged, each.path) = each.value;
        LoadSave(damaged.Dump());
        expectOnlyThatLost(each);

        // Second half of the round: the same damage now arrives from the cloud on an empty device.
        // The binding is set to the current account because a copy bound to another id would be
        // refused.
        const Testing::TempFolder device;
        options.dataFolder = device.path();
        LoadWithBackend();
        damaged.Set("bind_platform_name", "facebook");
        damaged.Set("bind_platform_id", userId());
        backend.SetSave(CloudName(), damaged.Dump());
        OpenOptions();
        LogIn();
        Wait("MArchiveComparisonPanel");
        Choose("Load this");
        WaitForRestart();
        EXPECT_EQ(M::Archive().bind_platform_id, userId());
        expectOnlyThatLost(each);
        Quit();
    }
}

TEST_F(AccountTest, ASaveWithHalfABindingOffersTheLoginAgainAndSigningInBindsAndUploadsIt) {
    SetCount(EItem::TICKET, kTelltaleTickets);
    const Json save = Json::Parse(M::Archive().ToJsonText());
    // In each pair one half is a proper string and the other has the wrong type or is null, so the
    // binding as a whole can't be used.
    const Binding halves[] = {
        {"facebook", 4711},   {"facebook", Json::Object{{"id", "someone"}}},
        {7, "someone"},       {Json::Array{"facebook"}, "someone"},
        {"facebook", Json()},
    };
    int account = 0;
    for (const Binding& half : halves) {
        SCOPED_TRACE(fmt::format("{} {}", half.platform.Dump(), half.id.Dump()));
        const std::string text = WithBinding(save, half);
        // Backend address and damaged text are set in the same callback, so a single load sees
        // both.
        Load([&] {
            Application::settings().Set("cloud_save_url", backend.cloudSaveUrl());
            Prefs().SetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2, text);
        });
        // A new account in each round, so the backend has no copy for it and login leads to the
        // message box, not to a comparison. The name is kept for the check after the reload.
        const std::string keeper = SocialLogin::Current().userId = fmt::format("keeper-{}", ++account);
        EXPECT_FALSE(M::Archive().isBound());
        EXPECT_EQ(Count(EItem::TICKET), kTelltaleTickets);
        EXPECT_EQ(KeptAside(text), text);

        OpenOptions();
        EXPECT_TRUE(Shows(VTools::GetLanguageText(100406)));
        LogIn();
        Wait("MCommonBoxPanel");
        EXPECT_EQ(M::Archive().bind_platform_name, "facebook");
        EXPECT_EQ(M::Archive().bind_platform_id, userId());
        EXPECT_TRUE(IsUploaded(kTelltaleTickets));
        // Some cases hold the readable id "someone". Nothing may be uploaded under that name, as
        // the account that signed in is the one bound.
        EXPECT_EQ(
            backend.save(Application::productName() + "/facebook/" + MArchive::CloudFileName("facebook", "someone")),
            "");
        // Discards the warnings about the damaged text, so the empty list expected after the
        // reload speaks for the rewritten save alone.
        logs().Take(LogLevel::Warning);
        Quit();
        Load();
        EXPECT_EQ(M::Archive().bind_platform_id, keeper);
        EXPECT_THAT(logs().Take(LogLevel::Warning), testing::IsEmpty());
    }
    EXPECT_FALSE(logs().Contains("keeper-") || logs().Contains("someone"));
}

TEST_F(AccountTest, ACloudCopyWhoseBindingCannotBeReadIsTakenAndBoundToTheAccountThatSignedIn) {
    SetCount(EItem::TICKET, kTelltaleTickets);
    const Json save = Json::Parse(M::Archive().ToJsonText());
    const Binding bindings[] = {
        {"facebook", Json()},     {Json(), "mine"}, {"facebook", 5}, {Json::Object{{"x", 1}}, "mine"},
        {"apple", Json::Array{}},
    };
    int account = 0;
    for (const auto& [platform, id] : bindings) {
        SCOPED_TRACE(fmt::format("{} {}", platform.Dump(), id.Dump()));
        const Testing::TempFolder device;
        options.dataFolder = device.path();
        LoadWithBackend();
        const std::string keeper = SocialLogin::Current().userId = fmt::format("keeper-{}", ++account);
        // The string "mine" is replaced by the id of the round's account, since that changes each
        // time; ids of other types go in unchanged.
        const std::string text = WithBinding(save, {platform, id.isString() ? Json(userId()) : id});
        backend.SetSave(CloudName(), text);
        OpenOptions();
        LogIn();
        Choose("Load this");
        WaitForRestart();
        EXPECT_EQ(M::Archive().bind_platform_name, "facebook");
        EXPECT_EQ(M::Archive().bind_platform_id, userId());
        EXPECT_EQ(Count(EItem::TICKET), kTelltaleTickets);
        EXPECT_EQ(KeptAside(text), text);

        // It goes back up to that account alone.
        SetCount(EItem::TICKET, kTelltaleTickets + account);
        M::Archive().UploadArchive2Cloud();
        // The count differs from the copy placed in the cloud, 4712 against 4711 in the first
        // round, so a match proves a new upload.
        EXPECT_TRUE(IsUploaded(kTelltaleTickets + account));
        Quit();
        Load();
        EXPECT_EQ(M::Archive().bind_platform_id, keeper);
        EXPECT_FALSE(logs().Contains("原文已另存"));
    }
    EXPECT_FALSE(logs().Contains("keeper-"));
}

TEST_F(AccountTest, ACancelledRefusedOrNamelessLoginFails) {
    OpenOptions();
    Tap("MOptionPanel/fb");
    Tap("cancel");
    ExpectFailure();

    // With the id empty, even a reply of success must end as a failure, because there is no
    // account to bind to.
    SocialLogin::Current().userId.clear();
    for (const Reply reply : {Reply::Fail, Reply::Succeed}) {
        SocialLogin::Current().loginReply = reply;
        Tap("MOptionPanel/fb");
        ExpectFailure();
    }
    EXPECT_FALSE(M::Archive().isBound());
}

TEST_F(AccountTest, AServiceThatCannotStartFailsAndIsTriedAgain) {
    // The service fails to start during this load. The later login succeeds without a restart, so
    // the start has to be tried again on request.
    Load([] { SocialLogin::Current().initializationReply = Reply::Fail; });
    OpenOptions();
    Tap("MOptionPanel/fb");
    ExpectFailure();

    SocialLogin::Current().initializationReply = Reply::Succeed;
    LogIn();
    EXPECT_TRUE(RunUntil([] { return M::Archive().isBound(); }));
}

TEST_F(AccountTest, RequestsShareOneLoginAndASwitchLogsInAnew) {
    SocialLogin& service = SocialLogin::Current();
    service.loginReply = Reply::Succeed;
    const Owner asker;
    std::vector<std::string> answers;
    const auto request = [&] {
        M::FBModule().Login({asker, [&](bool, const std::string& id) { answers.push_back(id); }}, /*isSwitch=*/true);
    };

    // The second request comes while the first is still pending, and both must get the same id. In
    // the next round the switch flag forces a new login; reusing the earlier one would answer
    // "first" again.
    for (const char* account : {"first", "second"}) {
        service.userId = account;
        request();
        request();
        RunSeconds(2);
    }
    EXPECT_THAT(answers, testing::ElementsAre("first", "first", "second", "second"));
}

TEST_F(AccountTest, ARefusedBindingPaysNothing) {
    LoadWithBackend();
    // Puts a copy in the cloud so that login stops at the comparison panel. While it is open the
    // save is bound to another account, so keeping this save can no longer bind it to the one that
    // signed in.
    backend.SetSave(CloudName(), M::Archive().ToJsonText());
    const int dollars = Count(EItem::DOLLAR);
    OpenOptions();
    LogIn();
    M::Archive().BindAccountInfo("apple", "someone");
    Choose("Keep this");
    ExpectFailure();
    EXPECT_EQ(Count(EItem::DOLLAR), dollars);
}

TEST_F(AccountTest, TheHiddenAppleLoginBindsWithoutAReward) {
    Launch();
    WaitForRestart();
    const int dollars = Count(EItem::DOLLAR);
    // The button is inactive by default, so the test switches it on and gives the panel time
    // before tapping. One cancelled and one completed login follow, and the dollars must stay as
    // they were.
    V::Panel<MFirstLoadingPanel>()->gameobject()->FindDeep("second_login")->SetActive(true);
    RunSeconds(2);
    Tap("second_login");
    Tap("cancel");
    ExpectFailure();

    Tap("second_login");
    Tap("sign_in");
    Tap("MCommonBoxPanel/ok");
    RunSeconds(0.5);
    EXPECT_EQ(M::Archive().bind_platform_name, "apple");
    EXPECT_EQ(Count(EItem::DOLLAR), dollars);
    EXPECT_FALSE(CanTap("MFirstLoadingPanel/login"));
}

}  // namespace
}  // namespace Menagerie
