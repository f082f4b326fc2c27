#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace Platform {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// `lowest` up to but not including `end`; `lowest` when that range is empty.
    int Range(int lowest, int end);
    /// Both ends included.
    float Range(float lowest, float highest);
    float Value() { return Range(0.0f, 1.0f); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The running instance's shared stream.
namespace Random {

RandomStream& stream();
void Seed(std::uint64_t seed);
/// The last seed given, 0 before any. What must not draw on the stream mixes it into numbers of its own.
std::uint64_t seed();

inline int Range(int lowest, int end) {
    return stream().Range(lowest, end);
}

inline float Range(float lowest, float highest) {
    return stream().Range(lowest, highest);
}

inline float Value() {
    return stream().Value();
}

}  // namespace Random

}  // namespace Platform
