/*
 * Owns a framebuffer with a colour and a depth-and-stencil renderbuffer, and blits its colour
 * elsewhere. The three public copies differ in target and rectangle and share CopyInto, which
 * copies no depth or stencil. Each of them changes the framebuffer binding, so bind the surface
 * again before drawing more into it.
 */
#include "platform/render/gl/surface.h"

#include <stdexcept>

namespace Platform {

Surface::Surface(glm::ivec2 size, int samples) : _size(size) {
    // The attachments below go to whichever framebuffer is bound.
    Bind();
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("Cannot draw: the graphics driver refuses a picture of this size.");
    }
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void Surface::ResolveInto(const Surface& plain) const {
    CopyInto(plain._framebuffer, {0, 0}, _size);
    plain.Bind();
}

void Surface::CopyIntoTexture(GLuint texture) const {
    // Only makes room, in the texture that is bound now; that has to be the one passed in.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GlFramebuffer target;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Top and bottom are swapped: of 100 rows, the bottom one lands in row 99. GL flips or shifts
    // no multisampled source, so resolve into a plain surface first.
    CopyInto(target, {0, _size.y}, {_size.x, 0});
}

void Surface::CopyIntoWindow(glm::ivec2 corner) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor left on would clip the clear as well as the blit.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    CopyInto(0, corner, corner + _size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Surface::CopyInto(GLuint framebuffer, glm::ivec2 from, glm::ivec2 to) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Platform
