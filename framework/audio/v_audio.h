#pragma once

#include <string>

#include "framework/core/v_logic.h"
#include "platform/scene/ref.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace Trelix {

struct AudioRowBase;

enum class EAudioState {
    Loading,
    Ready,  ///< Loaded, but told not to start.
    Playing,
    Pausing,
    Stoping,
    InsideSleeping,  ///< Over, and dying away.
    Sleeping,        ///< Free to be used again.
};

/// One voice of the audio module: it loads the clip of an Audio row and plays it with the row's fades and repeats.
class VAudio : public VLogic {
public:
    explicit VAudio(Ref<AudioSource> source) : _sources(std::move(source)) {}

    /// Plays the row once its clip has loaded, if its chance allows. The row that it has already starts over.
    void AttachClip(const AudioRowBase* row);
    /// `rePlay` goes back to the beginning.
    void Play(bool rePlay);
    // Pausing and stopping fade out over a few frames; a clip that is still loading will not start.
    void Pause();
    void Resume();
    void Stop();
    /// Falls silent at once, lets go of the clip and the row, and sleeps.
    virtual void Reset();

    void DoUpdate() override;
    void DoDestroy() override;

    EAudioState state() const { return _state; }
    const AudioRowBase* config() const { return _config; }
    const Ref<AudioSource>& sources() const { return _sources; }
    /// The row's volume under the module's.
    float targetVolume() const;

private:
    void OnClipLoaded(std::shared_ptr<AudioClip> clip);
    void UpdatePlaying();
    void ApplyVolume();
    /// True once there is nothing left to hear.
    bool FadeAway();

    Ref<AudioSource> _sources;
    const AudioRowBase* _config = nullptr;
    EAudioState _state = EAudioState::Sleeping;
    bool _playWhenLoaded = true;
    float _totalPlayTime = 0;  ///< Unscaled seconds since the last start.
    Owner _clipRequest;
    /// The short path of the asset that this voice holds a use of; empty when it holds none.
    std::string _heldPath;
};

}  // namespace Trelix
