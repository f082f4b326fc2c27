/*
 * Draws the scene's cameras to an offscreen surface and passes the result to the window, to a
 * picture in memory or to nobody. All three ways go through DrawFrame, which sets up GL on first
 * use and keeps the surfaces and painter for later frames. Each frame ends with the picture on the
 * plain surface, still bound, and Capture depends on that when it reads the pixels.
 */
#include "platform/render/renderer.h"

#include <stb_image_write.h>

#include <span>
#include <stdexcept>

#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/host/screen.h"
#include "platform/io/files.h"
#include "platform/render/camera.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/gl/painter.h"
#include "platform/render/gl/surface.h"

namespace Platform {
namespace {

/// The one count above 0 that every OpenGL ES 3.0 driver has.
constexpr int kSamples = 4;

glm::ivec2 ViewportCorner() {
    return Screen::viewport().min();
}

}  // namespace

/// All of the renderer that needs a GL context.
class Renderer::Frame {
public:
    /// Leaves the picture on the plain surface, bound.
    RenderStats Draw() {
        // An empty viewport still gets a surface of 1 by 1.
        const glm::ivec2 size = glm::max(glm::ivec2(Screen::viewport().size()), 1);
        if (!_plain || _plain->size() != size) {
            // The smooth surface must match the plain one in size, so it goes too; DrawStack makes
            // it again when a camera wants it.
            _smooth.reset();
            _plain.emplace(size, 0);
        }
        _painter.BeginFrame(size);

        std::vector<Camera*> stack;
        for (Camera* camera : Camera::All()) {
            // A camera with a target is drawn alone and copied out at once, because the next stack
            // paints over the same surface. The window's stack comes after the loop, so its
            // picture is the one that remains.
            if (camera->targetTexture()) {
                DrawStack({camera}, kClear);
                _plain->CopyIntoTexture(_painter.resources().Bind(camera->targetTexture()));
                continue;
            }
            if (camera->clearMode() == ClearMode::Color) stack.clear();  // Nothing under it would be seen.
            // A camera that shows no layers still counts if it clears, for its background color.
            if (camera->cullingMask() != 0 || camera->clearMode() == ClearMode::Color) stack.push_back(camera);
        }
        // Runs for an empty stack too, which leaves a black picture.
        DrawStack(stack, kBlack);
        return _painter.stats();
    }

    const Surface& plain() const { return *_plain; }

private:
    /// The cameras up to the last one that wants smooth edges share the dearer surface. Those hidden under an opaque
    /// picture of a later one are not painted.
    void DrawStack(const std::vector<Camera*>& cameras, const Color& backdrop) {
        // Places count from the start of the full list, not from the first camera seen, so the
        // loop below starts at firstSeen and indexes cameras, not stack.
        const std::size_t firstSeen = _painter.Collect(cameras);
        const std::span<Camera* const> stack = std::span(cameras).subspan(firstSeen);
        const auto wantsSamples = [](const Camera* camera) { return camera->allowMSAA() && antiAliasing() > 0; };
        const auto lastSmooth = std::find_if(stack.rbegin(), stack.rend(), wantsSamples);
        const bool isSmooth = lastSmooth != stack.rend();
        if (isSmooth && !_smooth) _smooth.emplace(_plain->size(), kSamples);

        (isSmooth ? _smooth : _plain)->Bind();
        const bool hasBackground = !stack.empty() && stack.front()->clearMode() == ClearMode::Color;
        _painter.Clear(hasBackground ? stack.front()->backgroundColor() : backdrop);
        for (std::size_t place = firstSeen; place < cameras.size(); ++place) {
            _painter.Paint(place);
            // With four cameras of which 0 and 2 want samples, 0 to 2 paint on the smooth surface,
            // it is resolved after 2, and 3 paints over the result.
            if (!isSmooth || cameras[place] != *lastSmooth) continue;
            _smooth->ResolveInto(*_plain);
            _painter.ForgetDepth();
        }
    }

    GlPainter _painter;
    std::optional<Surface> _plain, _smooth;
};

void Picture::SavePng(const std::string& file) const {
    std::string png;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // string through the untyped target.
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    // A stride of 0 means that the rows follow each other without gaps.
    const bool isEncoded = stbi_write_png_to_func(append, &png, width, height, sizeof(Color32), pixels.data(), 0) != 0;
    if (!isEncoded || !Files::Write(file, png)) throw std::runtime_error("Cannot write the picture " + file);
}

Renderer& Renderer::Current() {
    return Runtime::Get<Renderer>();
}

// Defined here, where Frame is complete, because destroying the unique_ptr needs its definition.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

int Renderer::antiAliasing() {
    return Application::qualityLevel() > 0 ? kSamples : 0;
}

Renderer::Frame& Renderer::DrawFrame() {
    if (!_frame) {
        // The context must exist before the frame's GL members do. If either step throws, _frame
        // stays empty and the next call tries again.
        EnsureGlContext();
        _frame = std::make_unique<Frame>();
    }
    _stats = _frame->Draw();
    return *_frame;
}

void Renderer::DrawToWindow() {
    DrawFrame().plain().CopyIntoWindow(ViewportCorner());
}

void Renderer::DrawUnseen() {
    DrawFrame();
    // GL may return before the work is done; without the wait, a measurement would miss part of
    // it.
    glFinish();
}

Picture Renderer::Capture() {
    const glm::ivec2 size = DrawFrame().plain().size();
    const glm::ivec2 corner = ViewportCorner();
    // Never smaller than the viewport's far corner, or the read below would write past the buffer.
    // A window of 800 by 600 with an 800 by 450 viewport at (0, 75) keeps 75 black rows on either
    // side.
    const glm::ivec2 window = glm::max(Screen::windowSize(), corner + size);
    Picture picture{window.x, window.y, std::vector<Color32>(static_cast<std::size_t>(window.x) * window.y, kBlack)};
    const auto row = [&](int y) { return picture.pixels.data() + y * window.x; };

    // Makes GL step a whole window row between lines, so a narrower viewport leaves the side bars
    // untouched.
    glPixelStorei(GL_PACK_ROW_LENGTH, window.x);
    // The rows still count from the bottom here, as the corner does; the whole window is flipped
    // afterwards.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, row(corner.y) + corner.x);
    // GL's rows run from the bottom, and a window shows no alpha.
    for (int y = 0; y < window.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(window.y - 1 - y));
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace Platform
