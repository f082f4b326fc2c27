/*
 * Runs one voice as a state machine over an audio source. AttachClip requests the clip,
 * OnClipLoaded stores it and may start it, and from then on DoUpdate carries the voice through
 * playing, fading and sleeping. Pause and Stop merely change the state, so they need DoUpdate to
 * take effect. Each path to the end goes through Reset, which returns the held asset and makes the
 * voice reusable.
 */
#include "framework/audio/v_audio.h"

#include "framework/assets/v_load_module.h"
#include "framework/audio/v_audio_module.h"
#include "framework/core/v.h"
#include "framework/tables/row_bases.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Trelix {
namespace {

constexpr int kMusicSoundType = 0;
constexpr int kCertainChance = 10000;
constexpr int kEndlessLoops = 9999;
constexpr float kInaudible = 0.001f;
/// Slows a looping clip so that its next round cannot be heard while it dies away.
constexpr float kDyingPitch = 0.1f;

// A negative count becomes 9999 rounds, 0 becomes one round, and larger counts are capped at 9999.
int LoopCountOf(const AudioRowBase& row) {
    return row.loopCount < 0 ? kEndlessLoops : std::clamp(row.loopCount, 1, kEndlessLoops);
}

/// The share of the full volume that the fades leave at that moment.
float FadeAt(float time, const AudioRowBase& row, float clipLength) {
    // Fades that do not fit are cut to half the clip each: for a 2 second clip with two fades of
    // 1.5, both become 1.
    const bool isTooShort = clipLength < row.fadeInTime + row.fadeOutTime;
    const float fadeIn = isTooShort ? clipLength / 2 : row.fadeInTime;
    const float fadeOut = isTooShort ? clipLength / 2 : row.fadeOutTime;
    // The time left spans all rounds, so the fade-out belongs to the last one. For 3 rounds of 10
    // seconds with a fade-out of 2, second 29 leaves 1 and gives 0.5.
    const float timeLeft = clipLength * static_cast<float>(LoopCountOf(row)) - time;

    if (time < fadeIn) return time / fadeIn;
    return timeLeft < fadeOut ? InverseLerp(0, fadeOut, timeLeft) : 1;
}

}  // namespace

void VAudio::AttachClip(const AudioRowBase* row) {
    const bool isOver = _state == EAudioState::InsideSleeping || _state == EAudioState::Sleeping;
    // While the row is still loading, Play just sets the flag, so no second request is made. A
    // voice that is over must take the long way, since Play refuses those states.
    if (row == _config && !isOver) {
        Play(true);
        return;
    }

    Reset();
    // The old clip is already dropped here, so a failed roll leaves the voice asleep and silent.
    if (!row || Random::Range(0, kCertainChance) >= row->random) return;

    _config = row;
    _state = EAudioState::Loading;
    _playWhenLoaded = true;
    _sources->SetLoop(LoopCountOf(*row) > 1);
    V::LoadModule().GetAsset<AudioClip>(row->path, _clipRequest, [this](auto clip) { OnClipLoaded(std::move(clip)); });
}

void VAudio::OnClipLoaded(std::shared_ptr<AudioClip> clip) {
    // Recorded before the null check, because a null answer has taken a use too, which Reset then
    // hands back.
    _heldPath = _config->path;
    if (!clip) {
        Reset();
        return;
    }

    _sources->SetClip(std::move(clip));
    _state = EAudioState::Ready;
    if (_playWhenLoaded) Play(true);
}

void VAudio::Play(bool rePlay) {
    if (_state == EAudioState::InsideSleeping || _state == EAudioState::Sleeping) return;
    if (_state == EAudioState::Loading) {
        _playWhenLoaded = true;
        return;
    }

    // Reset has disabled the source, so it must be enabled before it can play.
    _sources->SetEnabled(true);
    _sources->Resume();
    if (rePlay || !_sources->isPlaying()) {
        _totalPlayTime = 0;
        _sources->Play();
    }
    _state = EAudioState::Playing;
    // Sets the level at once, which also undoes what FadeAway had lowered before a resume.
    ApplyVolume();
}

void VAudio::Pause() {
    if (_state == EAudioState::Loading) _playWhenLoaded = false;
    if (_state == EAudioState::Playing) _state = EAudioState::Pausing;
}

void VAudio::Resume() {
    if (_state == EAudioState::Pausing) Play(false);
}

void VAudio::Stop() {
    if (_state == EAudioState::Loading) _playWhenLoaded = false;
    if (_state == EAudioState::Playing || _state == EAudioState::Pausing) _state = EAudioState::Stoping;
}

void VAudio::Reset() {
    // The load module hands a clip back by itself when it arrives for a request that has been dropped.
    _clipRequest.Renew();
    // Emptying the path in the same step keeps a second Reset from returning the use twice.
    if (!_heldPath.empty()) V::LoadModule().RetrieveAsset(std::exchange(_heldPath, {}));

    if (_sources) {
        _sources->SetEnabled(false);
        _sources->SetClip(nullptr);
        _sources->SetPitch(1);
    }
    _config = nullptr;
    _totalPlayTime = 0;
    _state = EAudioState::Sleeping;
}

void VAudio::DoUpdate() {
    VLogic::DoUpdate();

    switch (_state) {
        case EAudioState::Playing: UpdatePlaying(); break;
        case EAudioState::Pausing:
            // The state stays Pausing after the sound is gone, which is what lets Resume find the
            // voice.
            if (FadeAway()) _sources->Pause();
            break;
        case EAudioState::Stoping:
            if (FadeAway()) _sources->Stop();
            // The voice passes through InsideSleeping, so Reset follows in a later update.
            if (!_sources->isPlaying()) _state = EAudioState::InsideSleeping;
            break;
        case EAudioState::InsideSleeping:
            if (!_sources->isPlaying() || FadeAway()) Reset();
            break;
        case EAudioState::Loading:
        case EAudioState::Ready:
        case EAudioState::Sleeping: break;
    }
}

void VAudio::UpdatePlaying() {
    _totalPlayTime += Time::unscaledDeltaTime();
    // Time is added only while Playing, so a pause does not use up the rounds. A 30 second clip
    // with two rounds ends at 60.
    if (_totalPlayTime < _sources->clip()->length() * static_cast<float>(LoopCountOf(*_config))) {
        ApplyVolume();
        return;
    }

    if (_sources->loop()) _sources->SetPitch(kDyingPitch);
    _state = EAudioState::InsideSleeping;
}

void VAudio::ApplyVolume() {
    _sources->SetVolume(targetVolume() * FadeAt(_totalPlayTime, *_config, _sources->clip()->length()));
}

// Halves the volume once per call: from 1 it takes ten halvings to drop below 0.001, and the
// eleventh call returns true.
bool VAudio::FadeAway() {
    if (_sources->volume() <= kInaudible) return true;

    _sources->SetVolume(_sources->volume() / 2);
    return false;
}

float VAudio::targetVolume() const {
    if (!_config) return 1;

    const VAudioModule& audio = V::AudioModule();
    // Muting gives volume 0 but does not stop the clock, so a clip goes on unheard and can end
    // meanwhile.
    if (audio.isMuted()) return 0;
    const float channel = _config->soundType == kMusicSoundType ? audio.music_volume() : audio.effect_volume();
    return _config->volume * audio.golbalVolume() * channel;
}

void VAudio::DoDestroy() {
    Reset();
    if (_sources) _sources->Destroy();
    VLogic::DoDestroy();
}

}  // namespace Trelix
