/*
 * Turns rows of the Audio table into sounds by handing them to voices. Music has a single voice,
 * replaced in place, while effects draw from an idle list and go back to it once asleep. A voice
 * in use is on the drive list and an idle one is not; Play, DoUpdate and DoDestroy all rely on
 * that split. Volumes and mute reasons are merely stored here, and the voices read them as they
 * update.
 */
#include "framework/audio/v_audio_module.h"

#include <algorithm>

#include "framework/core/e_player_prefs.h"
#include "framework/core/v.h"
#include "framework/core/v_entry.h"
#include "framework/tables/row_bases.h"
#include "platform/audio/audio_source.h"
#include "platform/io/preferences.h"
#include "platform/scene/node.h"

namespace Trelix {
namespace {

constexpr int kEffectSoundType = 1;

// The first parameter is the limit: "3" allows three at once, while a missing, unreadable or zero
// value allows one.
int MostAtOnce(const AudioRowBase& row) {
    if (row.typeParams.empty()) return 1;
    return std::max(Text::ParseInt(row.typeParams.front()).value_or(1), 1);
}

// The source sits on the entry's node and starts disabled, until the voice plays a clip.
std::shared_ptr<VAudio> MakeUnit() {
    const Ref<AudioSource> source = VEntry::instance()->node().Add<AudioSource>();
    source->SetEnabled(false);
    return Make<VAudio>(source);
}

void StoreVolume(float& current, float wanted, const char* key) {
    if (wanted == current) return;

    // Clamped before storing, so the preference and the member hold the same value.
    current = Clamp01(wanted);
    Prefs().SetFloat(key, current);
}

}  // namespace

void VAudioModule::OnCreate() {
    VModule::OnCreate();
    _globalVolume = Clamp01(Prefs().GetFloat(EPlayerPrefs::Global_volume, 1));
    _music_volume = Clamp01(Prefs().GetFloat(EPlayerPrefs::Music_volume, 1));
    _effect_volume = Clamp01(Prefs().GetFloat(EPlayerPrefs::Effect_volume, 1));
    VEntry::instance()->node().GetOrAdd<AudioListener>();
}

VAudio* VAudioModule::Play(int configID) {
    const AudioRowBase* row = V::RowData<AudioRowBase>(configID);
    if (!row || isDestroyed()) return nullptr;
    // A type other than 1 is treated as music.
    return row->soundType == kEffectSoundType ? PlayEffect(*row) : PlayMusic(*row);
}

VAudio* VAudioModule::PlayMusic(const AudioRowBase& row) {
    // A voice that exists is reused, so a different row cuts the running music off without a fade.
    if (!_currentMusic) {
        _currentMusic = MakeUnit();
        AddToDirveList(_currentMusic);
    }
    _currentMusic->AttachClip(&row);
    return _currentMusic.get();
}

VAudio* VAudioModule::PlayEffect(const AudioRowBase& row) {
    // Counts voices in all states, so those still loading, paused or dying away also fill the
    // limit until they are recycled.
    if (std::ranges::count(_playingSoundEffectList, row.key, &Effect::configID) < MostAtOnce(row)) {
        if (_idleAudioUnitList.empty()) _idleAudioUnitList.push_back(MakeUnit());
        const std::shared_ptr<VAudio> unit = _idleAudioUnitList.front();
        _idleAudioUnitList.erase(_idleAudioUnitList.begin());
        _playingSoundEffectList.push_back({row.key, unit});
        AddToDirveList(unit);
        // If the row's chance fails, the unit stays asleep and the next DoUpdate recycles it, yet
        // the caller still gets a pointer.
        unit->AttachClip(&row);
        return unit.get();
    }

    // At the limit, a paused or held-back voice of the row is continued instead of starting
    // another.
    for (const auto& [configID, unit] : _playingSoundEffectList) {
        if (configID != row.key) continue;
        if (unit->state() != EAudioState::Pausing && unit->state() != EAudioState::Ready) continue;

        unit->Play(false);
        return unit.get();
    }
    return nullptr;
}

void VAudioModule::Pause(int configID, bool except) {
    ActOn(configID, except, &VAudio::Pause);
}

void VAudioModule::Resume(int configID, bool except) {
    ActOn(configID, except, &VAudio::Resume);
}

void VAudioModule::Stop(int configID, bool except) {
    ActOn(configID, except, &VAudio::Stop);
}

void VAudioModule::ActOn(int configID, bool except, void (VAudio::*action)()) {
    // When the music plays this row, the effects are left alone, even with `except`. Music of
    // another row is not touched either way.
    if (_currentMusic && _currentMusic->config() && _currentMusic->config()->key == configID) {
        (*_currentMusic.*action)();
        return;
    }
    for (const Effect& effect : _playingSoundEffectList) {
        // The comparison flips the choice: for ID 5 without `except` only effect 5 matches, and
        // with it effect 7 does and 5 does not.
        if ((effect.configID == configID) != except) (*effect.unit.*action)();
    }
}

template <class Test>
void VAudioModule::RecycleEffects(Test isOver) {
    for (auto effect = _playingSoundEffectList.begin(); effect != _playingSoundEffectList.end();) {
        if (!isOver(*effect)) {
            ++effect;
            continue;
        }
        // Reset comes first, so that a unit enters the idle list with its clip returned and its
        // source disabled.
        effect->unit->Reset();
        RemoveFromDirveList(effect->unit);
        _idleAudioUnitList.push_back(effect->unit);
        effect = _playingSoundEffectList.erase(effect);
    }
}

void VAudioModule::Clean(int configID, bool except) {
    // Music with this row is only told to fade out here, as RecycleEffects deals with effects
    // alone.
    Stop(configID, except);
    RecycleEffects([=](const Effect& effect) { return (effect.configID == configID) != except; });
}

void VAudioModule::SetGolbalVolume(float volume) {
    StoreVolume(_globalVolume, volume, EPlayerPrefs::Global_volume);
}

void VAudioModule::SetMusicVolume(float volume) {
    StoreVolume(_music_volume, volume, EPlayerPrefs::Music_volume);
}

void VAudioModule::SetEffectVolume(float volume) {
    StoreVolume(_effect_volume, volume, EPlayerPrefs::Effect_volume);
}

// A reason counts once however often it is set. With both LostFocus and Video set, withdrawing
// Video leaves the game muted.
void VAudioModule::SetMuted(EMuteReason reason, bool muted) {
    if (muted) {
        _muteReasons.insert(reason);
    } else {
        _muteReasons.erase(reason);
    }
}

void VAudioModule::DoUpdate() {
    VModule::DoUpdate();

    // Units in InsideSleeping are left in place, because they may still be fading.
    RecycleEffects([](const Effect& effect) { return effect.unit->state() == EAudioState::Sleeping; });
    if (_currentMusic && _currentMusic->state() == EAudioState::Sleeping) {
        // The member is cleared before the voice is removed, so the next PlayMusic makes a new
        // one.
        RemoveFromDirveList(std::exchange(_currentMusic, nullptr), true);
    }
}

void VAudioModule::DoDestroy() {
    // Idle units are off the drive list, so they must be destroyed by hand here.
    for (const std::shared_ptr<VAudio>& unit : std::exchange(_idleAudioUnitList, {})) unit->Destroy();
    // The units in use are driven, and so go with the module.
    _playingSoundEffectList.clear();
    _currentMusic = nullptr;
    VModule::DoDestroy();
}

}  // namespace Trelix
