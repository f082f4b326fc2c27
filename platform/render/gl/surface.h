#pragma once

#include "platform/core/math.h"
#include "platform/render/gl/gl_object.h"

namespace Platform {

/// Colour, depth and stencil to draw into, as large as the screen's part of the window.
class Surface {
public:
    /// With 0 samples it is a plain one, which can be read and copied anywhere.
    Surface(glm::ivec2 size, int samples);

    glm::ivec2 size() const { return _size; }
    void Bind() const;

    /// Leaves the other surface bound.
    void ResolveInto(const Surface& plain) const;
    /// Into the bound texture, top row first.
    void CopyIntoTexture(GLuint texture) const;
    /// The corner is the bottom left one, in pixels; the rest of the window is black.
    void CopyIntoWindow(glm::ivec2 corner) const;

private:
    void CopyInto(GLuint framebuffer, glm::ivec2 from, glm::ivec2 to) const;

    glm::ivec2 _size;
    GlFramebuffer _framebuffer;
    GlRenderbuffer _color, _depthAndStencil;
};

}  // namespace Platform
