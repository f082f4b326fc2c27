#pragma once

#include <set>

#include "framework/audio/v_audio.h"
#include "framework/core/v_module.h"

namespace Trelix {

/// Why the game is silent for the moment.
enum class EMuteReason { LostFocus, Video };

/// Plays the rows of the Audio table: one piece of music at a time, and effects up to each row's limit.
class VAudioModule : public VModule {
public:
    /// Null when there is no such row, or the effect is at its limit. The voice is reused once it has gone to sleep.
    VAudio* Play(int configID);

    // Each acts on the music when that plays this row; else on the row's effects or, with `except`, on all the others.
    void Pause(int configID, bool except = false);
    void Resume(int configID, bool except = false);
    void Stop(int configID, bool except = false);
    /// `Stop`, with the effects cut off at once.
    virtual void Clean(int configID, bool except = false);

    // Each is 0..1 and kept in the preferences.
    float golbalVolume() const { return _globalVolume; }
    float music_volume() const { return _music_volume; }
    float effect_volume() const { return _effect_volume; }
    void SetGolbalVolume(float volume);
    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);

    /// Silences everything until every reason is withdrawn. Unlike a volume of 0, this is never stored.
    void SetMuted(EMuteReason reason, bool muted);
    bool isMuted() const { return !_muteReasons.empty(); }

    VAudio* currentMusic() const { return _currentMusic.get(); }

    void DoUpdate() override;
    void DoDestroy() override;

protected:
    void OnCreate() override;

private:
    struct Effect {
        int configID;
        std::shared_ptr<VAudio> unit;
    };

    VAudio* PlayMusic(const AudioRowBase& row);
    VAudio* PlayEffect(const AudioRowBase& row);
    void ActOn(int configID, bool except, void (VAudio::*action)());
    template <class Test>
    void RecycleEffects(Test isOver);

    float _globalVolume = 1;
    float _music_volume = 1;
    float _effect_volume = 1;
    std::set<EMuteReason> _muteReasons;

    std::shared_ptr<VAudio> _currentMusic;
    std::vector<Effect> _playingSoundEffectList;
    std::vector<std::shared_ptr<VAudio>> _idleAudioUnitList;
};

}  // namespace Trelix
