#pragma once

#include <cstdint>

namespace Bake {

/// Random numbers that are the same on every machine, so that a bake is.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _state(seed) {}

    /// A seed that depends on both numbers and resembles neither.
    static std::uint32_t Mix(std::uint32_t seed, std::uint32_t salt) {
        std::uint32_t bits = seed * 0x9e3779b9u + salt + 0x7f4a7c15u;
        bits = (bits ^ (bits >> 16)) * 0x85ebca6bu;
        bits = (bits ^ (bits >> 13)) * 0xc2b2ae35u;
        return bits ^ (bits >> 16);
    }

    /// From `low` up to, but never, `high`.
    float Between(float low, float high) {
        _state = Mix(_state, 1);
        return low + (high - low) * static_cast<float>(_state >> 8) / (1 << 24);
    }

private:
    std::uint32_t _state;
};

}  // namespace Bake
