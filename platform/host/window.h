#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

class Host;

/// The desktop window with its GL context. It must outlive the host that it shows.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES 3.0.
    Window(const std::string& title, glm::ivec2 size, bool fullscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Boots the host and runs its frames until the player, the game or a signal ends the run.
    void Run(Host& host);

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void ReadSize();
    /// The screen point under a point of the window, given in shares of its size.
    Vec2 ScreenPointAt(Vec2 shares) const;
    Vec2 ScreenPointOfMouse(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::vector<std::int64_t> _fingers;  ///< The device's id of each finger that is down, by our own id.
};

}  // namespace Platform
