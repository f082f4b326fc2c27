#pragma once

#include "platform/audio/audio_clip.h"
#include "tools/bake/sound/score.h"

namespace Bake {

/// The finished sound of a score, at the score's peak level. A loop is stereo, and what still rings at its end sounds
/// on in its beginning, so that it joins without a seam. An effect is mono, and fades out to end in silence.
/// Throws std::runtime_error for a score that makes no sound.
Platform::AudioClip Master(const Score& score);

}  // namespace Bake
