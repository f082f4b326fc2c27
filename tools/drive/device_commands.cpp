// The commands that stand in for the player's hands, the clock and the window.

#include <map>

#include "platform/host/application.h"
#include "platform/host/debug_gui.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/render/renderer.h"
#include "tools/drive/command.h"
#include "tools/drive/ui_survey.h"

namespace Drive {
namespace {

// The table of choices doubles as the check of the word. Callers must spell out `T`, as it cannot
// be deduced from a braced list.
template <class T>
T Choose(const std::string& word, const std::map<std::string_view, T>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end()) throw std::runtime_error("unknown choice " + word);
    return found->second;
}

// Game nodes are searched before the debug GUI, so a node wins when both have the name. The debug
// GUI gives screen points, which are converted because `Session::Tap` takes window pixels.
Vec2 PointOfName(const std::string& name) {
    if (const auto node = FindTappable(name)) return node->rect.center();
    if (const auto point = DebugGui::ScreenPointOf(name)) return Screen::ToWindow(*point);
    throw std::runtime_error("nothing tappable is called " + name);
}

const Command kFrames("frames", [](Session& session, Arguments& arguments) -> Json {
    const int count = arguments.Int();
    // Zero is allowed and runs nothing.
    if (count < 0) throw std::runtime_error("frames do not run backwards");
    session.RunFrames(count);
    return {};
});

const Command kTap("tap", [](Session& session, Arguments& arguments) -> Json {
    // A first word that is a number means a point, as in "tap 640 360". Otherwise the whole rest
    // is the name, so it may contain spaces, but a name that begins with a number cannot be
    // reached.
    session.Tap(arguments.startsWithNumber() ? arguments.Point() : PointOfName(arguments.Rest()));
    return {};
});

// drag X Y X Y [HOLD_FRAMES]
const Command kDrag("drag", [](Session& session, Arguments& arguments) -> Json {
    // With no hold a drag takes 14 frames: one after the press, 12 for the moves and one after the
    // release.
    constexpr int kMoveFrames = 12;
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    session.Drag(from, to, kMoveFrames, arguments.isEmpty() ? 0 : arguments.Int());
    return {};
});

const Command kTouch("touch", [](Session&, Arguments& arguments) -> Json {
    const int fingerId = arguments.Int();
    // The order is finger, action, point, as in "touch 1 down 640 360".
    const auto queue = Choose<void (*)(int, Vec2)>(
        arguments.Word(), {{"down", Input::QueuePress}, {"move", Input::QueueMove}, {"up", Input::QueueRelease}});
    // Only queued: unlike `tap`, this runs no frame, so a script must follow it with `frames`.
    // That also lets several fingers act before the same frame.
    queue(fingerId, Screen::FromWindow(arguments.Point()));
    return {};
});

const Command kWheel("wheel", [](Session&, Arguments& arguments) -> Json {
    Input::QueueWheel(static_cast<float>(arguments.Number()));
    return {};
});

const Command kKey("key", [](Session&, Arguments& arguments) -> Json {
    Input::QueueKey(Choose<Key>(arguments.Word(), {{"back", Key::Escape},
                                                   {"tab", Key::Tab},
                                                   {"f1", Key::F1},
                                                   {"o", Key::O},
                                                   {"c", Key::C},
                                                   {"m", Key::M},
                                                   {"backspace", Key::Backspace}}));
    return {};
});

const Command kType("type", [](Session&, Arguments& arguments) -> Json {
    // Spaces inside the text are kept, but those at its ends are gone, because `Arguments` trims
    // the line.
    Input::QueueText(arguments.Rest());
    return {};
});

const Command kClock("clock", [](Session&, Arguments& arguments) -> Json {
    // Moves the clock relative to now: "clock 3600" is an hour on, and a negative number goes
    // back. No frame runs here.
    Clock::Set(Clock::Now().AddSeconds(arguments.Number()));
    return Json::Object{{"now", Clock::Now().ToString()}};
});

const Command kPause("pause", [](Session&, Arguments&) -> Json {
    // Focus is lost before the pause begins, and `resume` undoes the two in reverse order.
    Application::SetFocus(false);
    Application::SetPaused(true);
    return {};
});

const Command kResume("resume", [](Session&, Arguments&) -> Json {
    Application::SetPaused(false);
    Application::SetFocus(true);
    return {};
});

const Command kQuit("quit", [](Session&, Arguments&) -> Json {
    // This command is still answered. The loop in `main` then ends before it reads another line,
    // and `RunFrames` runs no more frames.
    Application::Quit();
    return {};
});

const Command kShot("shot", [](Session&, Arguments& arguments) -> Json {
    // The whole rest of the line is the path, so it may contain spaces.
    const std::string file = arguments.Rest();
    Renderer::Current().Capture().SavePng(file);
    return {};
});

}  // namespace
}  // namespace Drive
