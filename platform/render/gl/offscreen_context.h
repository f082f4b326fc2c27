#pragma once

namespace Platform {

/// Makes sure that this thread has an OpenGL ES 3.0 context: the window's when there is one, else one that needs no
/// display. That one lasts as long as the process, because drivers do not take well to being unloaded.
/// Throws when the machine has no OpenGL ES 3.0.
void EnsureGlContext();

}  // namespace Platform
