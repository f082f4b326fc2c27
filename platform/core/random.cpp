/*
 * Draws repeatable random numbers. All of them come from `Next`, so one draw more or less changes
 * every number that follows. The free functions share one stream per `Runtime` and need a running
 * instance.
 */
#include "platform/core/random.h"

#include "platform/core/runtime.h"

namespace Platform {

std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int lowest, int end) {
    if (end <= lowest) return lowest;
    // Counted in 64 bits, as the range from the lowest to the highest `int` holds 4294967295
    // numbers, too many for an `int`.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - lowest);
    return static_cast<int>(lowest + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float lowest, float highest) {
    // Every whole number up to 2^24 is exact in a `float`, so the largest draw gives exactly 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return Lerp(lowest, highest, static_cast<float>(Next() & kSteps) / kSteps);
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the draws, left to right; for function arguments it could differ
        // between compilers.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

namespace Random {
namespace {

struct SharedStream {
    RandomStream value;
    std::uint64_t seed = 0;
};

}  // namespace

RandomStream& stream() {
    return Runtime::Get<SharedStream>().value;
}

void Seed(std::uint64_t seed) {
    Runtime::Get<SharedStream>() = {RandomStream(seed), seed};
}

std::uint64_t seed() {
    return Runtime::Get<SharedStream>().seed;
}

}  // namespace Random

}  // namespace Platform
