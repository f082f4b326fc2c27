/*
 * Checks how the save record is read, mended, written and exchanged with a server. The first tests
 * store a text under the save key, load it and look at the fields, the log and the copy set aside
 * under a key built from the text's MD5 hash. The cloud tests queue transfers against a
 * Backend::Server and gather the answers in one list. Running through both groups is the rule that
 * account data must stay out of the log, so many tests search the log for what must not be there.
 */
#include <sys/resource.h>

#include <csignal>

#include "framework/core/e_player_prefs.h"
#include "framework/core/v_tools.h"
#include "framework/save/v_archive_module.h"
#include "platform/host/application.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "tests/framework/support/framework_test.h"
#include "tools/backend/server.h"

namespace Trelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The whole record is stored under this one key as a single JSON text.
constexpr auto kSaveKey = EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2;
constexpr char kId[] = "account-4711";

using ArchiveTest = Testing::FrameworkTest;

TEST_F(ArchiveTest, AStoredRecordIsReadLeniently) {
    // One value for two keys: the key without a partner is dropped. The unknown field is ignored,
    // and the absent launch time is filled in.
    const std::string text = R"({"_firstLaunchVersion": "0.1", "unknown": 1,
        "_userPropertiesKeyList": ["a", "b"], "_userPropertiesValueList": ["1"]})";
    // Has to be stored before Launch(), which reads it.
    Prefs().SetString(kSaveKey, text);
    Launch();

    EXPECT_EQ(V::ArchiveModule().firstLaunchVersion(), "0.1");
    EXPECT_NE(V::ArchiveModule().firstLaunchDateTime(), "");
    EXPECT_THAT(V::ArchiveModule().userPropertiesKeyList(), ElementsAre("a"));
    // Nothing was read as its default, so nothing is kept aside, as a copy a launch would otherwise be.
    EXPECT_FALSE(Prefs().HasKey("Unreadable_archive_" + VTools::CalculateMD5Hash(text)));
}

TEST_F(ArchiveTest, AStoredQueueOfStatisticsKeepsItsNewestRecords) {
    constexpr int kMost = VArchiveModule::kMostCachedLogs;
    // Exactly full, then two over, to catch a limit that is off by one.
    for (const int stored : {kMost, kMost + 2}) {
        Json records;
        // The number in each record tells which ones were dropped.
        for (int i = 0; i < stored; ++i) records.Push(fmt::format("&n={}", i));
        Prefs().SetString(kSaveKey, Json(Json::Object{{"_logCacheList", records}}).Dump());
        const auto record = VArchiveModule::LoadStored<VArchiveModule>();
        record->DoStart();  // The moment of the mends: the record starts first, once the tables are there.

        const std::vector<std::string>& queue = record->logCacheList();
        ASSERT_EQ(std::ssize(queue), kMost) << stored;
        // With two records too many, "&n=0" and "&n=1" are dropped and the queue begins at "&n=2".
        EXPECT_EQ(queue.front(), fmt::format("&n={}", stored - kMost));
        EXPECT_EQ(queue.back(), fmt::format("&n={}", stored - 1));
        // A queue that is just full is left alone without a warning; a trimmed one warns once, not
        // once for each dropped record.
        EXPECT_EQ(logs().Take(LogLevel::Warning).size(), stored > kMost ? 1u : 0u) << stored;
    }
}

TEST_F(ArchiveTest, AnUnreadableSaveIsSetAsideAndNothingOfItIsKept) {
    // One text is torn in the middle, the other is valid JSON but not an object.
    for (const std::string text : {R"({"bind_platform_id":"account-4711","_logCacheList":[)", "[1]"}) {
        Prefs().SetString(kSaveKey, text);
        const auto record = VArchiveModule::LoadStored<VArchiveModule>();
        // The id stands whole before the tear, yet nothing is taken from a text that cannot be
        // read to its end.
        EXPECT_EQ(record->bind_platform_id, "");
        // Overwrites the save key, so from here on the old text exists only in the copy set aside.
        record->SaveAll();

        RestartRuntime();
        EXPECT_EQ(Prefs().GetString("Unreadable_archive_" + VTools::CalculateMD5Hash(text)), text);
        EXPECT_FALSE(logs().Contains(kId));
        EXPECT_THAT(logs().Take(LogLevel::Error), ElementsAre(HasSubstr("整个存档丢失 error:")));
    }
}

TEST_F(ArchiveTest, AValueOfTheWrongKindKeepsItsDefaultAndTheTextIsKeptAsideOnce) {
    // Two values are of the wrong kind: null for a key and a number for a list. Dropping the null
    // key would pair "b" with "1" instead of "2".
    const std::string text = R"({"bind_platform_name":"facebook","bind_platform_id":"account-4711","_logCacheList":7,)"
                             R"("_userPropertiesKeyList":[null,"b"],"_userPropertiesValueList":["1","2"]})";
    Prefs().SetString(kSaveKey, text);
    const auto record = VArchiveModule::LoadStored<VArchiveModule>();
    EXPECT_EQ(record->bind_platform_id, kId);
    EXPECT_THAT(record->logCacheList(), testing::IsEmpty());
    // The keys and the values stay paired.
    EXPECT_THAT(record->userPropertiesKeyList(), ElementsAre("", "b"));
    EXPECT_THAT(record->userPropertiesValueList(), ElementsAre("1", "2"));
    // Each mended value is named with its path and what it is read as, and a last warning gives
    // their number, two.
    EXPECT_THAT(logs().Take(LogLevel::Warning),
                ElementsAre(testing::StartsWith("_userPropertiesKeyList[0] null is read as \"\""),
                            testing::StartsWith("_logCacheList 7 is read as []"), HasSubstr("2 个值")));
    // Kept aside even though most of the record was read, because the next write replaces the
    // original and with it the two values that were lost.
    EXPECT_EQ(Prefs().GetString("Unreadable_archive_" + VTools::CalculateMD5Hash(text)), text);
    EXPECT_FALSE(logs().Contains(kId));

    // The next write stores the record as read.
    record->SaveAll();
    RestartRuntime();
    EXPECT_EQ(VArchiveModule::LoadStored<VArchiveModule>()->bind_platform_id, kId);
    EXPECT_THAT(logs().Take(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(ArchiveTest, AnAccountOfTheWrongKindIsNamedInTheLogButNotShown) {
    // The second text hides the same digits in the name and inside an object, so masking plain
    // numbers alone would not be enough.
    for (const char* text : {R"({"bind_platform_name":"guest","bind_platform_id":90210471})",
                             R"({"bind_platform_name":["guest-90210471"],"bind_platform_id":{"id":"90210471"}})"}) {
        SCOPED_TRACE(text);
        Prefs().SetString(kSaveKey, text);
        const auto record = VArchiveModule::LoadStored<VArchiveModule>();
        EXPECT_TRUE(record->bind_platform_id.empty());
        // The field is named, but both its value and what it is read as are hidden.
        EXPECT_TRUE(logs().Contains("bind_platform_id (hidden) is read as (hidden)"));
        EXPECT_FALSE(logs().Contains("90210471"));
        // Takes this text's warnings away so that they cannot count for the next one.
        logs().Take(LogLevel::Warning);
        RestartRuntime();
    }
}

TEST_F(ArchiveTest, AHalfOfTheBindingThatCannotBeReadLeavesTheSaveUnboundWithOneWarning) {
    // Name and id mean something only together. In these pairs one half is of the wrong kind,
    // null, empty or absent, and the good half has to be cleared along with it.
    for (const char* binding : {R"("bind_platform_name":"facebook","bind_platform_id":90210471)",
                                R"("bind_platform_name":"facebook","bind_platform_id":{"id":"90210471"})",
                                R"("bind_platform_name":7,"bind_platform_id":"account-4711")",
                                R"("bind_platform_name":["facebook"],"bind_platform_id":"account-4711")",
                                R"("bind_platform_name":"facebook","bind_platform_id":null)",
                                R"("bind_platform_name":"","bind_platform_id":"account-4711")",
                                R"("bind_platform_name":"facebook")", R"("bind_platform_id":"account-4711")"}) {
        SCOPED_TRACE(binding);
        // The doubled braces become the braces of the object. The batch index beside the binding
        // shows that the rest of the record is still read.
        const std::string text = fmt::format(R"({{{},"_request_asset_batch_index":3}})", binding);
        Prefs().SetString(kSaveKey, text);
        const auto record = VArchiveModule::LoadStored<VArchiveModule>();
        EXPECT_FALSE(record->isBound());
        EXPECT_EQ(record->bind_platform_name, "");
        EXPECT_EQ(record->bind_platform_id, "");
        EXPECT_EQ(record->request_asset_batch_index(), 3);
        const std::vector<std::string> warnings = logs().Take(LogLevel::Warning);
        // Counts the lines that begin with a binding field, so a pair that is half bad must give
        // one warning and not one for each half.
        EXPECT_EQ(std::ranges::count_if(warnings, [](const std::string& line) { return line.starts_with("bind_"); }), 1)
            << testing::PrintToString(warnings);
        EXPECT_EQ(Prefs().GetString("Unreadable_archive_" + VTools::CalculateMD5Hash(text)), text);

        // Unbound, it binds as any other save does, and the next launch reads it clean.
        EXPECT_TRUE(record->BindAccountInfo("facebook", kId));
        record->SaveAll();
        RestartRuntime();
        const auto again = VArchiveModule::LoadStored<VArchiveModule>();
        EXPECT_EQ(again->bind_platform_name, "facebook");
        EXPECT_EQ(again->bind_platform_id, kId);
        EXPECT_THAT(logs().Take(LogLevel::Warning), testing::IsEmpty());
        // The binding written in this round must not reach the next one, which stores its own text
        // and starts from a new runtime.
        RestartRuntime();
    }
}

TEST_F(ArchiveTest, AnUnreadableSaveIsLoggedWholeWithNoAccountInItWhateverItsForm) {
    constexpr char kSecretId[] = "90210471";
    constexpr std::size_t kLarge = 21'800'000;
    // The id field stands after the records, so the id to hide in them is known only at the end. A
    // record takes 60 characters, which makes about 363,000 places to mask.
    std::string large = R"({"bind_platform_name" : "facebook", "_logCacheList": [)";
    while (large.size() < kLarge) large += R"("&event=level_start&bind_platform_id=90210471&n=1234567890",)";
    large += R"("last"], "bind_platform_id" : 90210471, "end)";
    // Torn within the id's value, which holds more than any id would.
    std::string endless = R"({"bind_platform_name":"facebook","bind_platform_id":["90210471")";
    for (int i = 0; endless.size() < kLarge; ++i) endless += fmt::format(R"(,"r{}",{})", i, i);
    struct Case {
        const char* form;
        std::string text;
        std::string kept;  ///< What the line shows at its end.
    };
    const std::vector<Case> cases = {
        {"spaced", R"({ "bind_platform_name" : "facebook" ,
                        "bind_platform_id"	:	"90210471" , "_logCacheList": [ "end)",
         R"("bind_platform_id"	:	*** , "_logCacheList": [ "end)"},
        {"a number", R"({"bind_platform_name":"facebook","bind_platform_id":90210471,"x":[null,true],"end)",
         R"("bind_platform_id":***,"x":[null,true],"end)"},
        {"words", R"({"bind_platform_name":"facebook","bind_platform_id":null,"x":[null,true],"end)",
         R"("bind_platform_id":***,"x":[null,true],"end)"},
        {"records", R"({"bind_platform_name":{"name":"facebook"},"bind_platform_id":{"id":["90210471"]},"end)",
         R"("bind_platform_name":***,"bind_platform_id":***,"end)"},
        {"within a record, and elsewhere",
         R"({"copy":{"bind_platform_name":"facebook","bind_platform_id":"90210471"},)"
         R"("_userPropertiesValueList":["90210471"],"_logCacheList":["&bind_platform_id=90210471"],"end)",
         R"(["***"],"_logCacheList":["&bind_platform_id=***"],"end)"},
        {"escaped", R"({"bind_platform_name":"facebook","bind_platform_id":"9021\u00304\u00371","x":"90210471","end)",
         R"("bind_platform_id":***,"x":"***","end)"},
        {"a quote too many before it", R"({"x":"a"b","bind_platform_name":"facebook","bind_platform_id":"90210471"})",
         R"("bind_platform_name":***,"bind_platform_id":***})"},
        {"a quote too few before it", R"({"x":"ab,"bind_platform_name":"facebook","bind_platform_id":"90210471"})",
         R"("bind_platform_name":***,"bind_platform_id":***})"},
        {"without its colon", R"({"bind_platform_name" "facebook","bind_platform_id"  90210471,"end)",
         R"({"bind_platform_name" ***,"bind_platform_id"  ***,"end)"},
        {"its name within texts",
         R"({"bind_platform_name":"facebook","bind_platform_id":"90210471",)"
         R"("x":["bind_platform_id","\"bind_platform_id\":\"u\"",{"bind_platform_ids":"v"}],"end)",
         R"("x":["bind_platform_id","\"bind_platform_id\":\"u\"",{"bind_platform_ids":"v"}],"end)"},
        {"torn in the id", R"({"bind_platform_name":"facebook","bind_platform_id":"9021047)",
         R"("bind_platform_id":***)"},
        {"torn in a record", R"({"bind_platform_id":{"id":"9021047)", R"({"bind_platform_id":***)"},
        {"21.8 MB and torn", large, R"("last"], "bind_platform_id" : ***, "end)"},
        {"21.8 MB of the id's value", endless, R"("bind_platform_id":***)"},
    };
    for (const auto& [form, text, kept] : cases) {
        SCOPED_TRACE(form);
        Prefs().SetString(kSaveKey, text);
        VArchiveModule::LoadStored<VArchiveModule>();
        const std::vector<std::string> errors = logs().Take(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string& line = errors.front();
        // The whole text, but for what the account's values held.
        EXPECT_TRUE(line.starts_with("整个存档丢失 error:"));
        // A failure prints only the last 200 characters, since the line may be as long as the
        // text.
        EXPECT_TRUE(line.ends_with(kept)) << line.substr(line.size() - std::min<std::size_t>(line.size(), 200));
        // The text that is nearly all id value is left out, since masking that value removes
        // almost everything.
        if (text.size() != endless.size()) {
            // Masking shortens a record of the large text from 60 characters to 55, which is still
            // above nine tenths; a line cut short would fall below.
            EXPECT_GT(line.size(), text.size() * 9 / 10);
        }
        // Seven digits are searched for because the torn texts hold no more of the id, and a full
        // id contains them as well. The hash of name and id joined counts as a secret too.
        for (const std::string& secret : {std::string(kSecretId).substr(0, 7), std::string("facebook"),
                                          VTools::CalculateMD5Hash("facebook90210471")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in " << line.substr(0, 300);
        }
        RestartRuntime();
    }
}

TEST_F(ArchiveTest, AFailedWriteIsAnErrorAndNotASuccess) {
    // With logging on, the absence of the success message below says something about the write.
    V::SetLogEnable(true);
    const auto record = Make<VArchiveModule>();
    // One record of 500,000 characters makes the save larger than the limit of 100,000 bytes set
    // below.
    record->logCacheList().emplace_back(500'000, 'x');

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again afterwards.
    const rlimit fullDisk{100'000, limit.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // leaves the write to fail with an error, as on a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    record->SaveAll();
    // Both settings hold for the whole process, so they are put back before anything is checked.
    // The limit comes first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(logs().errors(), testing::Contains("存档写盘失败"));
    EXPECT_FALSE(logs().Contains("存档写盘成功"));
}

TEST_F(ArchiveTest, ASaveBindsToOneAccountOnly) {
    const auto record = Make<VArchiveModule>();

    // An empty id is refused and leaves the save unbound, or the next call could not succeed.
    EXPECT_FALSE(record->BindAccountInfo("facebook", ""));
    EXPECT_TRUE(record->BindAccountInfo("facebook", "1"));
    // Binding to the same account again counts as a success; another platform with the same id
    // does not.
    EXPECT_TRUE(record->BindAccountInfo("facebook", "1"));
    EXPECT_FALSE(record->BindAccountInfo("apple", "1"));
    EXPECT_EQ(record->bind_platform_name, "facebook");
}

// Runs a launched game against its own server. Uploads and downloads are queued without waiting,
// and AwaitAnswers() runs the game until enough of them have been answered.
class CloudCopyTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        // The address has to be set before Launch(), and the server, being a member, already
        // exists by then.
        Application::settings().Set("cloud_save_url", _server.cloudSaveUrl());
        Network::Current().SetPaced(true);
        SetConfig("UPDATE_MODE=off\nSHOW_LOG=true");
        Launch();
    }

    // Gives the path under which the server files a save. It must match what the upload uses, or
    // the faults and saves set under it would miss their request.
    static std::string NameOnServer(const std::string& id) {
        return Application::productName() + "/facebook/" + VArchiveModule::CloudFileName("facebook", id);
    }

    void QueueDownload(const std::string& account) {
        const auto note = [this](const std::string&, const std::string& id, bool success, const std::string& json) {
            // An answer reads "a:{}" for a save, "none:" for a success with no save, and "busy
            // failed" for an error, so the last two cannot be confused.
            _answers.push_back(id + (success ? ":" + json : " failed"));
        };
        V::ArchiveModule().DownloadSpecifyArchive("facebook", account, {*this, note});
    }

    void QueueUpload() {
        V::ArchiveModule().UploadArchive2Cloud(
            {*this, [this](bool success) { _answers.push_back(success ? "sent" : "not sent"); }});
    }

    std::vector<std::string> AwaitAnswers(std::size_t count) {
        EXPECT_TRUE(RunUntil([&] { return _answers.size() >= count; }));
        // Empties the list, so answers already taken do not count towards the next wait.
        return std::exchange(_answers, {});
    }

    Backend::Server _server;
    std::vector<std::string> _answers;
};

TEST_F(CloudCopyTest, ABoundSaveGoesUpAndComesBackWithoutItsKeyInTheLog) {
    // Without a binding there is no account to store the save under, so the upload must fail.
    QueueUpload();
    EXPECT_THAT(AwaitAnswers(1), ElementsAre("not sent"));

    V::ArchiveModule().BindAccountInfo("facebook", kId);
    QueueUpload();
    EXPECT_THAT(AwaitAnswers(1), ElementsAre("sent"));
    QueueDownload(kId);
    // The downloaded text must equal the stored one character for character.
    EXPECT_THAT(AwaitAnswers(1), ElementsAre(kId + (":" + Prefs().GetString(kSaveKey))));

    // These messages show that the transfers were logged, so the searches for the id and its hash
    // below do not pass on an empty log.
    for (const char* message : {"存档绑定成功", "存档写盘成功", "开始上传存档", "存档上传成功", "开始下载存档URL"}) {
        EXPECT_TRUE(logs().Contains(message)) << message;
    }
    EXPECT_FALSE(logs().Contains(kId));
    EXPECT_FALSE(logs().Contains(VTools::CalculateMD5Hash(std::string("facebook") + kId)));
}

TEST_F(CloudCopyTest, AnUploadWhoseAnswerIsLongIsStillSent) {
    // The server answers with 1 << 20, that is 1,048,576 bytes. The save has arrived by then, so
    // the length of the answer must not turn the upload into a failure.
    _server.AddFault("upload", {.kind = Backend::Fault::Kind::Flood, .bytes = std::uint64_t{1} << 20});
    V::ArchiveModule().BindAccountInfo("facebook", kId);
    QueueUpload();
    EXPECT_THAT(AwaitAnswers(1), ElementsAre("sent"));
    EXPECT_EQ(_server.save(NameOnServer(kId)), Prefs().GetString(kSaveKey));
}

TEST_F(CloudCopyTest, OnlyNotFoundMeansThatThereIsNoSave) {
    _server.SetSave(NameOnServer("a"), "{}");
    // A 503 says nothing about whether a save exists, so it must come out as a failure and not as
    // an empty save.
    _server.AddFault(NameOnServer("busy"), {.status = 503});
    for (const char* id : {"a", "none", "a", "busy"}) QueueDownload(id);

    // The second request for "a" is answered together with the first, ahead of the accounts queued
    // before it, which is why four downloads make only three requests.
    EXPECT_THAT(AwaitAnswers(4), ElementsAre("a:{}", "a:{}", "none:", "busy failed"));
    EXPECT_EQ(_server.requests().size(), 3u);
    EXPECT_FALSE(logs().Contains(VTools::CalculateMD5Hash("facebooknone")));
    EXPECT_FALSE(logs().Contains(VTools::CalculateMD5Hash("facebookbusy")));
}

TEST_F(CloudCopyTest, ASilentServerFailsATransferAfterThirtySecondsAndTheNextGoesOn) {
    // Two stalls, one for the upload and one for the download that are started first.
    _server.AddFault("saves", {.kind = Backend::Fault::Kind::Stall, .times = 2});
    V::ArchiveModule().bind_platform_name = "facebook";
    V::ArchiveModule().bind_platform_id = kId;
    QueueUpload();
    QueueDownload("a");
    // Both stalls must be used up before more is queued, or one of them could strike a later
    // transfer.
    ASSERT_TRUE(RunUntil([&] { return _server.requests().size() == 2; }));
    QueueUpload();
    QueueDownload("b");

    // Long frames, since each waits a real one for the network.
    for (int quarter = 0; quarter < 4 * 30; ++quarter) {
        // A frame lasts a quarter of a second, so 120 frames make 30 seconds. Up to frame 100,
        // which is 25 seconds, no answer may have come; after that the exact moment is left open.
        EXPECT_TRUE(quarter > 4 * 25 || _answers.empty());
        runtime().RunFrame(0.25);
    }
    // At least two, because the transfers queued behind the stalled ones may already be done as
    // well.
    EXPECT_GE(_answers.size(), 2u);
    // Uploads and downloads are under way at the same time, so their order is not fixed.
    EXPECT_THAT(AwaitAnswers(4), testing::UnorderedElementsAre("not sent", "a failed", "sent", "b:"));
}

TEST_F(CloudCopyTest, TheOldRecordIsNeverWrittenOrUploadedOverTheChosenOne) {
    VArchiveModule& old = V::ArchiveModule();
    // The 5 marks the old record, and the binding gives it an account it could be uploaded to.
    old.SetRequestAssetBatchIndex(5);
    old.BindAccountInfo("facebook", kId);

    // Pasted unescaped into the JSON, this id would close its own text and set the batch index to
    // 9, and its final backslash would escape the closing quote.
    const std::string awkwardId = R"(x","_request_asset_batch_index":9,"y":"\)";
    // The empty text stands for an account with no save, so a new record is expected that holds
    // nothing but the binding.
    old.ApplyCloudArchive("apple", awkwardId, "");
    // A download, a pause and a resume fall between the choice and the new launch, while the old
    // record is still around.
    QueueDownload("a");
    Application::SetPaused(true);
    Application::SetPaused(false);
    AwaitLaunch();

    // The record is asked for anew, because the reference taken above belongs to the one that was
    // replaced.
    EXPECT_EQ(V::ArchiveModule().bind_platform_id, awkwardId);
    // Zero is neither the old record's 5 nor the 9 hidden in the id.
    EXPECT_EQ(V::ArchiveModule().request_asset_batch_index(), 0);
    EXPECT_FALSE(logs().Contains("开始上传存档"));
}

TEST_F(CloudCopyTest, AChosenTextThatIsNoRecordIsStoredAsItCameAndSetAsideWhenItIsRead) {
    // A torn object, an array and a plain JSON string: the last two parse but are not records.
    for (const std::string text : {R"({"bind_platform_name":"facebook","_itemDict":{)", "[1]", R"("a save")"}) {
        SCOPED_TRACE(text);
        // Marks the current record, so the 0 below shows that none of it was carried over.
        V::ArchiveModule().SetRequestAssetBatchIndex(5);
        V::ArchiveModule().ApplyCloudArchive("facebook", kId, text);
        AwaitLaunch();

        EXPECT_EQ(V::ArchiveModule().request_asset_batch_index(), 0);
        // The chosen account is not bound either: the text was stored as it came, and nothing
        // could be read from it.
        EXPECT_EQ(V::ArchiveModule().bind_platform_id, "");
        EXPECT_EQ(Prefs().GetString("Unreadable_archive_" + VTools::CalculateMD5Hash(text)), text);
        const std::vector<std::string> errors = logs().Take(LogLevel::Error);
        // Other errors may be logged, but the loss of the save is reported once. Taking the errors
        // also clears them for the next text.
        EXPECT_EQ(
            std::ranges::count_if(errors, [](const std::string& line) { return line.starts_with("整个存档丢失"); }), 1);
    }
}

}  // namespace
}  // namespace Trelix
