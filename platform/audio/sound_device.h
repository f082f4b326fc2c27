#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Platform {

class Mixer;

/// A clip being heard, from its making to its destruction.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Adjust(float volume, float pitch, bool loops) = 0;
};

/// Where the running instance's sound goes: to the desktop's device when it has a window, and nowhere when it is
/// headless or there is no device.
class SoundDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    static SoundDevice& Current();

    SoundDevice();

    /// From now on the sound is mixed only on demand, by `Mix`.
    void OpenLoopback();
    /// The next frames of the loopback device: left and right in turn.
    std::vector<std::int16_t> Mix(int frames);

    /// Null when nothing can be heard, or every voice is taken.
    std::unique_ptr<Voice> StartVoice(const std::shared_ptr<AudioClip>& clip, float fromSeconds, float volume,
                                      float pitch, bool loops);

private:
    std::shared_ptr<Mixer> _mixer;  ///< Shared with its voices, which may outlive this.
};

}  // namespace Platform
