#pragma once

#include <optional>
#include <string_view>

namespace Bake {

/// The pitch-bend range that every channel is set to, in semitones each way.
constexpr int kWidestGlide = 24;

/// The program of "marimba", "harp" and so on.
std::optional<int> InstrumentNamed(std::string_view name);

/// The key that strikes "shaker", "claves" and so on in the drum kit.
std::optional<int> DrumNamed(std::string_view name);

/// The key of "C4" (60), "F#5" or "Bb2".
std::optional<int> KeyNamed(std::string_view name);

}  // namespace Bake
