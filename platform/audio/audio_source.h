#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace Platform {

class Voice;

/// Plays one clip, the same from every place in the scene. Its time and `isPlaying` follow the unscaled frame clock and
/// not the sound device, so they are the same with any device or none. Disabling it stops it.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    /// Another clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    /// The speed of play, 1 being the clip's own.
    void SetPitch(float pitch);
    /// Seconds into the clip.
    float time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);

    /// False while paused, and from the end of a clip that does not loop.
    bool isPlaying() const { return _state == State::Playing; }

    /// From the start. Nothing happens without a clip, or while the source is disabled.
    void Play();
    void Pause();
    /// Goes on after `Pause`.
    void Resume();
    /// Also rewinds.
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };

    void UpdateVoice();
    void Advance();

    std::shared_ptr<AudioClip> _clip;
    std::unique_ptr<Voice> _voice;
    State _state = State::Stopped;
    double _time = 0;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
};

/// The scene's ear: sources are heard only while one is active.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
