// The programs as a shell sees them.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/io/data_folder_lock.h"
#include "platform/io/files.h"
#include "tests/support/test_paths.h"
#include "tests/tools/drive/virtual_display.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using Testing::RunCommand;

std::string Program(std::string_view name) {
    return fmt::format("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 {}/bin/{}",
                       Testing::BuildFolder(), name);
}

TEST(ProgramsTest, BadInputGivesOneClearLineAndFails) {
    const Testing::TempFolder data, taken;
    const DataFolderLock lock(taken.path());
    const std::pair<std::string, const char*> cases[] = {
        {"--colour", "--colour"},
        {"--size 12", "WxH"},
        {"--data /proc/nowhere", "/proc/nowhere"},
        {"--data " + taken.path(), taken.path().c_str()},
        {"--package /nowhere --data " + data.path(), "no package"},
        {"--settings /nowhere.json --data " + data.path(), "/nowhere.json"},
        {"--data " + data.path(), "no display"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const auto [exitCode, output] = RunCommand("unset DISPLAY; " + Program("menagerie") + " " + arguments);
        EXPECT_GT(exitCode, 0) << arguments;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST(ProgramsTest, ADisplayWithoutGlGivesOneClearLineAndFails) {
    const Testing::VirtualDisplay display;
    const Testing::TempFolder data;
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
    const auto [exitCode, output] =
        RunCommand(fmt::format("export DISPLAY={}; {} --size 640x360 --data {} & game=$!; "
                               "timeout 120 xdotool search --sync --onlyvisible --name Menagerie >/dev/null; sleep 4; "
                               "kill -TERM $game; wait $game",
                               display.name(), Program("menagerie"), data.path()));

    EXPECT_EQ(exitCode, 0) << output;
    const std::string log = Files::Read(data.path() + "/menagerie.log").value_or("");
    EXPECT_FALSE(Text::Contains(log, "error: ") || Text::Contains(log, "exception: ")) << log;
}

TEST(ProgramsTest, DriveAnswersEveryLineAndSurvivesBadOnes) {
    const Testing::TempFolder data;
    const auto [exitCode, output] = RunCommand(fmt::format(
        R"(printf 'frames 2\nframes x\ndance\ntap nothing\ntouch 0 sideways 1 1\nstats\nquit\nstats\n' | {} --data {} 2>/dev/null)",
        Program("drive"), data.path()));

    std::vector<bool> answers;
    for (const std::string& line : Text::Split(Text::Trim(output), '\n'))
        answers.push_back(Json::Parse(line)["ok"].AsBool());
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(answers, testing::ElementsAre(true, false, false, false, false, true, true));
}

}  // namespace
}  // namespace Platform
