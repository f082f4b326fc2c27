#pragma once

#include <vector>

#include "tools/bake/sound/score.h"

namespace Bake {

/// Plays `score` through the installed sound font for `seconds` and returns left and right samples in turn.
/// The same score always gives the same samples. Throws std::runtime_error when the sound font is missing.
std::vector<float> Synthesize(const Score& score, double seconds, int sampleRate);

}  // namespace Bake
