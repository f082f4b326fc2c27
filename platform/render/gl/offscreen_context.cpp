#include "platform/render/gl/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <stdexcept>

namespace Platform {
namespace {

bool MakeContextOn(EGLDisplay display) {
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;

    // Every picture goes to a frame buffer object, so the context needs neither a configuration nor a surface.
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace

void EnsureGlContext() {
    if (glGetString(GL_VERSION)) return;

    if (MakeContextOn(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))) return;
    if (MakeContextOn(eglGetDisplay(EGL_DEFAULT_DISPLAY))) return;
    throw std::runtime_error("Cannot draw: OpenGL ES 3.0 is not available.");
}

}  // namespace Platform
