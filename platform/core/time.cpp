/*
 * Keeps a scaled and an unscaled clock per `Runtime`, both moved only by `BeginFrame`. The sums
 * are held as `double` and narrowed to `float` on reading, so that small steps are not lost from
 * them in a long run.
 */
#include "platform/core/time.h"

#include <algorithm>

#include "platform/core/runtime.h"

namespace Platform::Time {
namespace {

struct Clocks {
    double scaled = 0;
    double unscaled = 0;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
};

Clocks& clocks() {
    return Runtime::Get<Clocks>();
}

}  // namespace

float time() {
    return static_cast<float>(clocks().scaled);
}

float deltaTime() {
    return clocks().scaledDelta;
}

float unscaledTime() {
    return static_cast<float>(clocks().unscaled);
}

float unscaledDeltaTime() {
    return clocks().unscaledDelta;
}

int frameCount() {
    return clocks().frame;
}

double preciseTime() {
    return clocks().scaled;
}

double preciseUnscaledTime() {
    return clocks().unscaled;
}

float timeScale() {
    return clocks().scale;
}

void SetTimeScale(float scale) {
    // Zero, negative and NaN scales all fail the comparison and stop the scaled clock.
    clocks().scale = scale > 0 ? std::min(scale, kFastestScale) : 0;
}

void BeginFrame(double seconds) {
    Clocks& now = clocks();
    // A frame of 1 second counts as 1/3, and at scale 2 the scaled clock then moves by 2/3.
    const double step = std::clamp(seconds, 0.0, kLongestFrame);
    now.unscaled += step;
    now.scaled += step * now.scale;
    now.unscaledDelta = static_cast<float>(step);
    now.scaledDelta = static_cast<float>(step * now.scale);
    ++now.frame;
}

}  // namespace Platform::Time
