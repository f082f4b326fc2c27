// The programs as a shell sees them.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/io/data_folder_lock.h"
#include "platform/io/files.h"
#include "tests/support/effort.h"
#include "tests/support/test_paths.h"
#include "tests/tools/drive/virtual_display.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using Testing::RunCommand;

// The test's own session must not leak in: without the two unset variables, a Wayland desktop
// could offer the game a window where a test expects none. Leak reports are switched off because
// they would add lines and change the exit code in a sanitizer build. The text starts with `env`,
// so assignments such as DISPLAY=:1999 may stand in front of it.
std::string Program(std::string_view name) {
    return fmt::format("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 {}/bin/{}",
                       Testing::BuildFolder(), name);
}

TEST(ProgramsTest, BadInputGivesOneClearLineAndFails) {
    const Testing::TempFolder data, taken;
    // Held for the whole test, so the case that names this folder as its data folder finds it
    // already locked.
    const DataFolderLock lock(taken.path());
    // prefs.sqlite becomes a plain file further down, and a path that runs through a file fails
    // with "Not a directory".
    const std::string belowAFile = data.path() + "/prefs.sqlite/below";
    const std::string mistyped = taken.path() + "/mistyped.json";
    ASSERT_TRUE(Files::Write(mistyped, R"({"support_address": "help@zoo.invalid", "cloud_save_url": 5})"));
    const struct {
        std::string program, arguments, complaint, environment;
    } cases[] = {
        {"menagerie", "--colour", "--colour"},
        {"menagerie", "--size 12", "WxH"},
        {"menagerie", "--data /proc/nowhere", "/proc/nowhere"},
        {"menagerie", "--data " + belowAFile, "Not a directory"},
        {"menagerie", "--data " + taken.path(), taken.path()},
        {"menagerie", "--package /nowhere --data " + data.path(), "no package"},
        {"menagerie", "--settings /nowhere.json --data " + data.path(), "/nowhere.json"},
        {"menagerie", "--settings " + mistyped + " --data " + data.path(),
         "\"cloud_save_url\" in " + mistyped + " takes a string, not a number"},
        {"drive", "--settings " + mistyped + " --data " + data.path(), "cloud_save_url"},
        {"menagerie", "--data " + data.path(), "no display"},
        // No server listens there, and no other kind of display may be tried in its place.
        {"menagerie", "--data " + data.path(), ":1999", "DISPLAY=:1999 XDG_RUNTIME_DIR="},
        // A mistyped option is named even when a required one is missing too.
        {"drive", "--colour", "--colour"},
        {"drive", "--data " + belowAFile, "Not a directory"},
        {"bake",
         fmt::format("--content {0}/content/kit {0}/tests/content --package {1}", Testing::SourceFolder(), belowAFile),
         "package folder"},
    };
    // Has to be written before the first case runs, or the paths below it could simply be created
    // as folders.
    ASSERT_TRUE(Files::Write(data.path() + "/prefs.sqlite", ""));
    for (const auto& [program, arguments, complaint, environment] : cases) {
        // DISPLAY is removed first and a case's own assignments come after it, so they hold for
        // that one program. Cases that leave out `environment` get an empty string and run without
        // a display.
        const auto [exitCode, output] =
            RunCommand(fmt::format("unset DISPLAY; {} {} {}", environment, Program(program), arguments));
        // RunCommand leaves -1 when the shell did not exit normally, so `> 0` rejects that too,
        // where `!= 0` would accept it.
        EXPECT_GT(exitCode, 0) << program << " " << arguments;
        EXPECT_THAT(output, HasSubstr(complaint));
        // RunCommand merges both streams, so a usage text or a second message on either of them
        // breaks the count.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST(ProgramsTest, ADisplayWithoutGlGivesOneClearLineAndFails) {
    const Testing::VirtualDisplay display;
    const Testing::TempFolder data;
    // The display itself works. Only the list of EGL drivers is replaced, by a file that does not
    // exist, so the failure comes when the context is made and not when the display is opened.
    const auto [exitCode, output] =
        RunCommand(fmt::format("export DISPLAY={} __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere; {} --data {}",
                               display.name(), Program("menagerie"), data.path()));
    EXPECT_EQ(exitCode, 1);
    EXPECT_THAT(output, HasSubstr("OpenGL ES 3.0"));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

TEST(ProgramsTest, TheGameRunsInAWindowAndEndsCleanlyOnASignal) {
    const Testing::VirtualDisplay display;
    const Testing::TempFolder data;
    // `env` replaces itself with the game, so $! is the game's own process and gets the signal
    // directly. `wait` comes last to make the game's status that of the whole command: a game
    // killed by SIGTERM instead of handling it would give 143, which is 128 + 15.
    const auto [exitCode, output] =
        RunCommand(fmt::format("export DISPLAY={}; {} --size 640x360 --data {} & game=$!; "
                               "timeout 120 xdotool search --sync --onlyvisible --name Menagerie >/dev/null; sleep 4; "
                               "kill -TERM $game; wait $game",
                               display.name(), Program("menagerie"), data.path()));

    EXPECT_EQ(exitCode, 0) << output;
    // Nor does a machine without a sound device, such as this one may well be, hear of it.
    EXPECT_EQ(output, "");
    // The output has to be empty, so trouble that the game reports only in its log is looked for
    // here.
    const std::string log = Files::Read(data.path() + "/menagerie.log").value_or("");
    EXPECT_FALSE(Text::Contains(log, "error: ") || Text::Contains(log, "exception: ")) << log;
}

TEST(ProgramsTest, DriveAnswersEveryLineAndSurvivesBadOnes) {
    const Testing::TempFolder data;
    // Eight lines go in and seven answers are expected, because the `stats` after `quit` must not
    // be answered. Standard error is dropped, since RunCommand would otherwise mix it into the
    // lines that are parsed as JSON below.
    const auto [exitCode, output] = RunCommand(fmt::format(
        R"(printf 'frames 2\nframes x\ndance\ntap nothing\ntouch 0 sideways 1 1\nstats\nquit\nstats\n' | {} --data {} 2>/dev/null)",
        Program("drive"), data.path()));

    std::vector<bool> answers;
    for (const std::string& line : Text::Split(Text::Trim(output), '\n'))
        answers.push_back(Json::Parse(line)["ok"].AsBool());
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(answers, testing::ElementsAre(true, false, false, false, false, true, true));
}

TEST(ProgramsTest, TheSameSeedAndCommandsGiveTheSamePictureInAnotherProcess) {
    const Testing::TempFolder data;
    std::string pictures[2];
    for (std::string& picture : pictures) {
        const std::string file = data.path() + "/shot.png";
        // Each run gets a data folder of its own, "0" or "1" from the position in `pictures`, so
        // the second cannot be swayed by what the first stored. The commands hold no `quit`: drive
        // has to end with 0 when its input ends.
        const auto [exitCode, output] = RunCommand(fmt::format(
            R"(printf 'frames 60\ndrag 1000 480 1000 330\nframes 45\nshot {}\n' | {} --seed 5 --package {}/test_package )"
            R"(--data {} 2>/dev/null)",
            file, Program("drive"), Testing::BuildFolder(), data.path() + "/" + std::to_string(&picture - pictures)));
        ASSERT_EQ(exitCode, 0) << output;
        picture = Files::Read(file).value_or("");
        // Without this, a second run that wrote no picture would be compared with the first one's
        // file and pass.
        Files::Remove(file);
    }
    // Two missing files would both read as "" and be equal, so a least size is asked for first.
    // The comparison below is a plain bool to keep a failure from printing the bytes of two
    // images.
    EXPECT_GT(pictures[0].size(), 10000u);
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST(ProgramsTest, KilledAtAnyMomentTheGameStartsAgainFromItsLastWrittenSave) {
    const Testing::TempFolder data;
    const std::string drive = fmt::format("{} --data {} 2>/dev/null", Program("drive"), data.path());
    // Starts the program afresh on the same data folder, so the count comes from what earlier
    // processes left on disk. The answer to `save` is the last line, and the item with key 10007
    // is looked up in it; -1 means that the save has no such item.
    const auto storedTickets = [&] {
        const std::string answers = RunCommand(R"(printf 'frames 200\nsave\n' | )" + drive).output;
        const Json last = Json::Parse(Text::Split(Text::Trim(answers), '\n').back());
        for (const Json& item : last["save"]["_itemDict"]["_dataList"].AsArray()) {
            if (item["_key"] == 10007) return item["_num"].AsInt();
        }
        return -1;
    };

    RandomStream random(Testing::EnduranceSeed());
    for (int round = 0, tickets = storedTickets(); round < 3 * Testing::Effort(); ++round) {
        // Each pause writes one more ticket. The blow falls a moment after that many answers have been read.
        const int savesFirst = random.Range(1, 20);
        // The input is one `frames` line and then endless triples of item, pause and resume, so
        // the answer numbered 1 + 3 * savesFirst closes the last wanted triple: the 7th for two
        // saves. $! is drive, the last process of the pipeline. After the kill the loop reads on
        // until the pipe closes, so answers already sent still count. It reads from a redirection
        // and not from a pipe, which keeps n set for the final echo. The pipe is removed so that
        // the next round can make it again.
        const std::string script = fmt::format(
            R"(mkfifo {0}/answers; (echo frames 200; yes 'item 10007 1;pause;resume' | tr ';' '\n') | {1} >{0}/answers & )"
            R"(game=$!; n=0; while read -r line; do n=$((n + 1)); [ $n != {2} ] || {{ sleep {3}; kill -KILL $game; }}; )"
            R"(done <{0}/answers; rm {0}/answers; wait; echo "answers $n")",
            data.path(), drive, 1 + 3 * savesFirst, random.Range(0.0f, 0.02f));
        const std::string output = RunCommand(script).output;
        // Searched from the end, because the shell may print a notice about the killed process
        // before the count. The 8 is the length of "answers ".
        const int answers = Text::ParseInt(output.substr(output.rfind("answers ") + 8)).value();

        // Counts the answered pauses, including one in a triple that was cut short. With 7 answers
        // (one for `frames`, two full triples) or 8 (one more `item`) this gives 2; with 9 the
        // third pause has been answered and it gives 3.
        const int acknowledgedSaves = answers / 3;
        const int before = std::exchange(tickets, storedTickets());
        EXPECT_GE(acknowledgedSaves, savesFirst);
        // Fewer tickets would mean that an answered save was lost. One more is allowed, since the
        // kill can fall after a save is written and before its answer gets out.
        EXPECT_THAT(tickets - before, testing::AnyOf(acknowledgedSaves, acknowledgedSaves + 1));
    }
}

}  // namespace
}  // namespace Platform
