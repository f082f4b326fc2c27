#include "platform/audio/audio_source.h"

#include "platform/audio/sound_device.h"
#include "platform/core/time.h"
#include "platform/scene/active_set.h"

namespace Platform {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 3;

}  // namespace

const ComponentType<AudioListener> kAudioListenerType("AudioListener");

/// Tells the device of a frame's changes all at once, so that a sound starts at the volume that the frame left it with.
class AudioSystem : public Owner {
public:
    AudioSystem() {
        Runtime::Current().EachFrame(Phase::Effects, *this, [] {
            ActiveSet<AudioSource>::Get().ForEach([](AudioSource& source) {
                if (!source.isPlaying()) return;
                source.UpdateVoice();
                source.Advance();
            });
        });
    }
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0;  // In this form a NaN is silence.
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
}

void AudioSource::SetTime(float seconds) {
    _time = std::clamp(seconds, 0.0f, _clip ? _clip->length() : 0.0f);
    _voice.reset();
}

void AudioSource::Play() {
    if (!_clip || !isActiveAndEnabled()) return;
    SetTime(0);
    _state = State::Playing;
}

void AudioSource::Pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    _voice.reset();
}

void AudioSource::Resume() {
    if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::Stop() {
    _state = State::Stopped;
    SetTime(0);
}

void AudioSource::OnEnable() {
    Runtime::Get<AudioSystem>();
    ActiveSet<AudioSource>::Get().Add(*this);
}

void AudioSource::OnDisable() {
    ActiveSet<AudioSource>::Get().Remove(*this);
    Stop();
}

void AudioSource::OnApplicationPause(bool isPaused) {
    // No frames run while paused, but the device would play on. The next frame starts a new voice at the same time.
    if (isPaused) _voice.reset();
}

void AudioSource::UpdateVoice() {
    const float heardVolume = ActiveSet<AudioListener>::Get().size() > 0 ? _volume : 0;
    if (_voice) return _voice->Adjust(heardVolume, _pitch, _loop);
    _voice = SoundDevice::Current().StartVoice(_clip, time(), heardVolume, _pitch, _loop);
}

void AudioSource::Advance() {
    _time += Time::unscaledDeltaTime() * _pitch;
    if (_time < _clip->length()) return;
    if (!_loop) return Stop();
    _time = std::fmod(_time, _clip->length());
}

void AudioListener::OnEnable() {
    SoundDevice::Current();  // Opening the device takes a moment, better spent now than at the first click.
    ActiveSet<AudioListener>::Get().Add(*this);
}

void AudioListener::OnDisable() {
    ActiveSet<AudioListener>::Get().Remove(*this);
}

}  // namespace Platform
