#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/color32.h"

namespace Platform {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The window's pixels, bars included, in rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<Color32> pixels;

    Color32 At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};

/// Draws the cameras of the scene. Nothing touches GL before the first frame is asked for; that takes the thread's
/// current context, or makes one that needs no display. A window's context must outlive the running instance.
class Renderer {
public:
    static Renderer& Current();

    Renderer();
    ~Renderer();

    /// Draws the current frame into the window's back buffer, which needs no depth, stencil or samples of its own.
    void DrawToWindow();
    /// Draws the current frame where nobody sees it and waits until it is done: for measuring.
    void DrawUnseen();
    /// Draws the current frame and reads it back. Throws when the machine has no OpenGL ES 3.0.
    Picture Capture();

    /// Of the last frame that was drawn.
    const RenderStats& stats() const { return _stats; }

    /// How many samples a pixel of the cameras that allow it has: 0 on the lowest quality level, else 4.
    static int antiAliasing();

private:
    class Frame;

    Frame& DrawFrame();

    std::unique_ptr<Frame> _frame;
    RenderStats _stats;
};

}  // namespace Platform
