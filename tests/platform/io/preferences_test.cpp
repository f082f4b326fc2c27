/*
 * Checks that saved preferences outlast a restart, damage to their file, a failed write and a
 * killed process. Most tests use the Prefs() of the fixture's runtime and call RestartRuntime() so
 * that the next read comes from the file. The kill test instead forks a child that flushes without
 * end, then opens the same folder with a Preferences object of its own and compares what it finds
 * with the last generation the child confirmed.
 */
#include "platform/io/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/io/files.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public Testing::PlatformTest {
protected:
    std::string file() const { return dataFolder() + "/prefs.sqlite"; }
};

TEST_F(PreferencesTest, KeepsTypedValuesAcrossAnExit) {
    // The length of 13 is 5 bytes before the zero, the zero, a space and 6 bytes of Chinese;
    // without it the string would end at the zero.
    const std::string text("it's \0 存档", 13);
    Prefs().SetInt("int", -7);
    Prefs().SetFloat("whole float", 1);
    Prefs().SetString("'; DROP TABLE prefs; --", text);
    Prefs().SetString("digits", "12");
    Prefs().SetInt("doomed", 1);
    ASSERT_TRUE(Prefs().Flush());
    // These two changes come after the flush, so the restart itself has to save them.
    Prefs().DeleteKey("doomed");
    Prefs().SetInt("zero", 0);

    RestartRuntime();
    EXPECT_EQ(Prefs().GetInt("int"), -7);
    EXPECT_EQ(Prefs().GetFloat("whole float"), 1);
    EXPECT_EQ(Prefs().GetString("'; DROP TABLE prefs; --"), text);
    // The stored value is text, so GetInt gives the default 5 and not 12.
    EXPECT_EQ(Prefs().GetInt("digits", 5), 5);
    EXPECT_TRUE(Prefs().HasKey("zero"));
    EXPECT_FALSE(Prefs().HasKey("doomed"));
}

TEST_F(PreferencesTest, MovesEveryDamagedFileAside) {
    Prefs().SetString("save", std::string(50'000, 'x'));
    RestartRuntime();
    const std::string cutShort = Files::Read(file())->substr(0, 9000);

    // The second file moved aside gets another name because the first still holds ".damaged".
    for (const auto& [damage, aside] : {std::pair{cutShort, ".damaged"}, {std::string(4096, '?'), ".damaged-2"}}) {
        ASSERT_TRUE(Files::Write(file(), damage));
        EXPECT_FALSE(Prefs().HasKey("save"));
        EXPECT_TRUE(Prefs().Flush());
        EXPECT_EQ(Files::Read(file() + aside), damage);
        RestartRuntime();
    }
    EXPECT_EQ(logs().Count("damaged"), 2);
}

TEST_F(PreferencesTest, RefusesAFolderThatIsInUseOrUnwritable) {
    Prefs();
    EXPECT_THAT([&] { Preferences().Open(dataFolder()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    // A path below a regular file can never become a folder.
    EXPECT_THAT([&] { Preferences().Open(file() + "/below"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

TEST_F(PreferencesTest, ReportsAFailedWriteAndTriesAgain) {
    Prefs().SetString("save", std::string(500'000, 'x'));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fullDisk{100'000, limit.rlim_max};
    // By default this signal ends the process; when it is ignored, a write past the limit fails
    // with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool flushed = Prefs().Flush();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(logs().errors().size(), 1u);
    RestartRuntime();
    EXPECT_EQ(Prefs().GetString("save").size(), 500'000u);
}

// The value follows from the generation alone, so the parent can rebuild it: generation 8 gives
// 230,000 times 'i'.
std::string SaveOf(int generation) {
    return std::string(200'000 + generation % 7 * 30'000, static_cast<char>('a' + generation % 26));
}

[[noreturn]] void FlushForever(const std::string& folder, int readyPipe) {
    Preferences prefs;
    prefs.Open(folder);
    for (int generation = prefs.GetInt("first") + 1;; ++generation) {
        prefs.SetInt("first", generation);
        prefs.SetString("save", SaveOf(generation));
        prefs.SetInt("then", generation);
        // The number is sent only after the flush has succeeded, so what the parent reads is
        // already saved.
        if (!prefs.Flush() || write(readyPipe, &generation, sizeof generation) < 0) _exit(1);
    }
}

TEST_F(PreferencesTest, AKillDuringFlushesLeavesOldOrNewValuesWhole) {
    for (int round = 0; round < 25; ++round) {
        int flushes[2];
        ASSERT_EQ(pipe(flushes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) FlushForever(dataFolder(), flushes[1]);
        // While the parent held this end open, the read loop below would never see the end of the
        // pipe.
        close(flushes[1]);

        int confirmed = 0;
        EXPECT_GT(read(flushes[0], &confirmed, sizeof confirmed), 0);
        usleep(round * 317);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(flushes[0], &confirmed, sizeof confirmed) > 0) continue;
        close(flushes[0]);

        Preferences prefs;
        prefs.Open(dataFolder());
        const int generation = prefs.GetInt("first");
        // The child may die after a flush but before reporting it, hence the one generation more.
        ASSERT_THAT(generation, testing::AnyOf(confirmed, confirmed + 1));
        ASSERT_EQ(prefs.GetInt("then"), generation);
        ASSERT_TRUE(prefs.GetString("save") == SaveOf(generation));
    }
    EXPECT_FALSE(Files::Exists(file() + ".damaged"));
}

}  // namespace
}  // namespace Platform
