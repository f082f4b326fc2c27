/*
 * Runs one game session at a time and turns a test's steps into commands and taps on it. Launch
 * builds the session from the options, prepares it and only then boots the game. Do throws on a
 * failed command, and so do Wait and IsOpen through it, while RunUntil returns false and leaves
 * the decision to its caller.
 */
#include "tests/game_support/drive_test.h"

#include <cstdlib>

#include "platform/core/text.h"
#include "platform/io/files.h"
#include "tests/game_support/skip_tutorial.h"
#include "tools/drive/ui_survey.h"

namespace Testing {

using namespace Platform;

DriveTest::DriveTest() {
    options.dataFolder = _data.path();
    options.packageFolder = PackageFolder();
}

void DriveTest::Launch(const std::function<void()>& prepare) {
    Quit();
    _session.emplace(options);
    // Attached before Boot, so that messages from the start of the game are recorded too.
    _logs.Attach();
    if (!withTutorial) SkipTutorial();
    if (prepare) prepare();
    _session->Boot();
}

void DriveTest::Quit() {
    // Has to be read before the reset, so that the next session starts at the time this one
    // reached.
    if (_session) options.now = Clock::Now();
    _session.reset();
}

Json DriveTest::Do(std::string_view command) {
    Json answer = session().Run(command);
    if (!answer["ok"].AsBool()) throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].AsString()));
    return answer;
}

void DriveTest::RunSeconds(double seconds) {
    // Counts 60 frames to a second: 5.1 seconds are 306 frames.
    RunFrames(RoundToInt(seconds * 60));
}

bool DriveTest::RunUntil(const std::function<bool()>& isSo, int mostFrames) {
    return session().RunUntil(isSo, mostFrames);
}

void DriveTest::Tap(std::string_view name, int mostFrames) {
    // A control that is still flying in may have moved on by the time of the release.
    std::optional<Rect> lastPlace;
    const auto isAtRest = [&] {
        const auto node = Drive::FindTappable(name);
        // Stores the new place and takes out the previous one. The first sighting thus never
        // counts as rest, and a control that disappears starts over.
        const auto place = std::exchange(lastPlace, node ? std::optional(node->rect) : std::nullopt);
        return node && place && glm::distance(place->center(), node->rect.center()) < 2;
    };
    if (!RunUntil(isAtRest, mostFrames)) {
        throw std::runtime_error(fmt::format("cannot tap {}; open: {}", name, session().Run("panels").Dump()));
    }
    session().Tap(lastPlace->center());
}

bool DriveTest::CanTap(std::string_view name) const {
    return Drive::FindTappable(name).has_value();
}

void DriveTest::Wait(std::string_view panel) {
    Do(fmt::format("wait {}", panel));
}

bool DriveTest::IsOpen(std::string_view panel) {
    const Json answer = Do("panels");
    return std::ranges::count(answer["panels"].AsArray(), Json(panel)) > 0;
}

bool DriveTest::Shows(std::string_view text) const {
    return std::ranges::any_of(Drive::SurveyUi(), [text](const auto& node) { return Text::Contains(node.text, text); });
}

void DriveTest::Shot(std::string_view name) {
    const char* folder = std::getenv("MENAGERIE_SHOTS");
    if (folder && Files::CreateFolder(folder)) Do(fmt::format("shot {}/{}.png", folder, name));
}

}  // namespace Testing
