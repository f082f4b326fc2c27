#pragma once

#include <cstddef>
#include <functional>

namespace Bake {

/// Runs `step(0)` to `step(count - 1)` on the calling thread and on as many more as there are idle cores. Calls may
/// nest. A step must not throw.
void ParallelFor(size_t count, const std::function<void(size_t)>& step);

}  // namespace Bake
