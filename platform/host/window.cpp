/*
 * Opens an SDL window with an OpenGL ES context and drives the host from it. `Run` loops until a
 * signal or the application asks to quit: it drains SDL's events into `Input` and `Application`,
 * runs a frame, swaps the buffers and sleeps until the next frame is due. Positions of mouse and
 * fingers are first made shares of the window and then screen units, so that both take the same
 * path.
 */
#include "platform/host/window.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/core/log.h"
#include "platform/host/application.h"
#include "platform/host/host.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/render/renderer.h"

namespace Platform {
namespace {

using FrameClock = std::chrono::steady_clock;

constexpr auto kFrameLength = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr auto kPausedNap = std::chrono::milliseconds(100);
constexpr glm::ivec2 kSmallestWindow{480, 270};
constexpr int kMouseFinger = 0;
// Marks a free slot in `_fingers`.
constexpr std::int64_t kNoFinger = -1;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_F1, Key::F1},
                                                 {SDLK_o, Key::O},
                                                 {SDLK_c, Key::C},
                                                 {SDLK_m, Key::M},
                                                 {SDLK_BACKSPACE, Key::Backspace}};

// A signal handler may do little more than set a flag of this type, which `Run` tests once per
// turn.
volatile std::sig_atomic_t gWasToldToQuit = 0;

void CatchQuitSignals() {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, [](int) { gWasToldToQuit = 1; });
    // Writing to a closed pipe then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

[[noreturn]] void Refuse(std::string_view what) {
    // The message is put together first, because shutting SDL down may lose its error text.
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size, bool fullscreen) {
    // Left to itself, SDL would fall back on a driver that shows nothing, or try one whose display is not named and
    // whose library then writes its own complaint to standard error.
    std::string drivers;
    // With both variables set the list is "x11,wayland", tried in that order.
    for (const auto& [variable, driver] : {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
        if (IsSet(variable)) drivers += (drivers.empty() ? "" : ",") + std::string(driver);
    }
    if (drivers.empty() && !IsSet("SDL_VIDEODRIVER"))
        throw std::runtime_error("there is no display to open a window on");
    // Hints have to be set before `SDL_Init`. This one leaves the quit signals to
    // `CatchQuitSignals`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a finger would arrive a second time as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // A driver named in the environment still wins over this default.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // At least one of the three is set here, or the constructor would have thrown above.
        const char* display = IsSet("DISPLAY")           ? "DISPLAY"
                              : IsSet("WAYLAND_DISPLAY") ? "WAYLAND_DISPLAY"
                                                         : "SDL_VIDEODRIVER";
        Refuse(fmt::format("cannot use the display {}", std::getenv(display)));
    }

    // These attributes shape the window as well as the context, so they come before both are
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    // A constructor that throws gets no destructor call, so `Refuse` shuts SDL down itself.
    if (!_window) Refuse("cannot open a window with OpenGL ES 3.0");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Refuse("this display has no OpenGL ES 3.0");

    SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

// The reverse of the order in which they were made: the context needs its window, and both need
// SDL.
Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::Run(Host& host) {
    CatchQuitSignals();
    // Before `Boot`, so that the first scene already finds the real size.
    ReadSize();
    const Owner running;
    Runtime::Current().EachFrame(Phase::Present, running, [] { Renderer::Current().DrawToWindow(); });
    host.Boot();

    // One frame back, so that the first frame gets about a sixtieth of a second and not zero.
    FrameClock::time_point lastFrame = FrameClock::now() - kFrameLength;
    FrameClock::time_point due = FrameClock::now();
    while (!gWasToldToQuit && !Application::isQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // Events are still read about ten times a second, so restoring the window is noticed.
        // Moving `lastFrame` along keeps the pause out of the next frame's time.
        if (Application::isPaused()) {
            host.RunFrame(0);
            std::this_thread::sleep_for(kPausedNap);
            lastFrame = FrameClock::now();
            continue;
        }

        const FrameClock::time_point now = FrameClock::now();
        host.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        SDL_GL_SwapWindow(_window);

        // A frame that is a little late is made up for; a long stall is not.
        due = std::max(due + kFrameLength, FrameClock::now() - kFrameLength / 2);
        // A first frame of 20 ms leaves `due` at 16.7, so there is no sleep and the next is due at
        // 33.3. After a stall of 500 ms it becomes 491.7, and the lost frames are not replayed.
        std::this_thread::sleep_until(due);
    }
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        // Sent with the button up too; `Input` then just moves the pointer.
        case SDL_MOUSEMOTION: return Input::QueueMove(kMouseFinger, ScreenPointOfMouse(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const auto queue = event.type == SDL_MOUSEBUTTONDOWN ? Input::QueuePress : Input::QueueRelease;
            return queue(kMouseFinger, ScreenPointOfMouse(event.button.x, event.button.y));
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keysym& key = event.key.keysym;
            if (key.sym == SDLK_LALT) return Input::SetLeftAltHeld(event.type == SDL_KEYDOWN);
            // Repeats count for Backspace alone, so that holding it goes on deleting.
            if (event.type == SDL_KEYUP || (event.key.repeat && key.sym != SDLK_BACKSPACE)) return;
            if (key.sym == SDLK_v && key.mod & KMOD_CTRL) {
                // SDL allocated the text, so `SDL_free` has to release it.
                const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
                return Input::QueueText(pasted.get());
            }
            for (const auto& [code, ours] : kKeys) {
                if (code == key.sym) Input::QueueKey(ours);
            }
            return;
        }
        default: return;
    }
}

void Window::HandleWindowChange(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            // The releases may not arrive while the window is hidden. With the slots cleared, a
            // late event of an old finger finds no slot and is ignored.
            Input::CancelTouches();
            _fingers.clear();
            return Application::SetPaused(true);
        default: return;
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    // A touch pad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    const bool isNew = event.type == SDL_FINGERDOWN;
    // A new finger looks for a free slot, a known one for its own. If 7001 and 7002 hold slots 0
    // and 1 and 7001 lifts, the next finger takes 0 while 7002 stays 1. The slot's index is the
    // finger's ID in `Input`, so it must not change during a touch.
    auto slot = std::find(_fingers.begin(), _fingers.end(), isNew ? kNoFinger : event.tfinger.fingerId);
    // A finger that was never seen going down has nothing to move or release.
    if (slot == _fingers.end() && !isNew) return;
    if (slot == _fingers.end()) slot = _fingers.insert(slot, kNoFinger);
    *slot = event.type == SDL_FINGERUP ? kNoFinger : event.tfinger.fingerId;

    const auto queue = isNew ? Input::QueuePress : event.type == SDL_FINGERUP ? Input::QueueRelease : Input::QueueMove;
    // SDL gives finger positions as shares of the window from 0 to 1, which is what
    // `ScreenPointAt` takes.
    queue(static_cast<int>(slot - _fingers.begin()), ScreenPointAt({event.tfinger.x, event.tfinger.y}));
}

void Window::ReadSize() {
    glm::ivec2 pixels;
    // In pixels, which on a dense display are more than the units of `SDL_GetWindowSize`.
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    Screen::SetWindowSize(pixels);
}

Vec2 Window::ScreenPointAt(Vec2 shares) const {
    return Screen::FromWindow(shares * Vec2(Screen::windowSize()));
}

Vec2 Window::ScreenPointOfMouse(int x, int y) const {
    glm::ivec2 size;  // On a dense display this is less than the size in pixels.
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // Dividing by the size in the mouse's own units makes density drop out: x 200 in a window 800
    // wide is a share of 0.25, or pixel 400 of 1600.
    return ScreenPointAt(Vec2(x, y) / Vec2(size));
}

}  // namespace Platform
