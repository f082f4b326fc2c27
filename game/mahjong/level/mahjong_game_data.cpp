/*
 * Carries a booster upgrade from the save into the running level and counts the boosters paid for
 * with a video. SetSuperPropType moves the upgrade out of the save into a member, and
 * GetSuperPropType reads whichever of the two places holds it at that stage. Init starts the
 * counting, and Clear stops it and resets the state.
 */
#include "game/mahjong/level/mahjong_game_data.h"

#include "game/foundation/events/m_event_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/mahjong/level/level_events.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/services/ads/i_video_ad_player.h"

namespace Menagerie::MahjPlayGameLogic {

void MahjongGameData::Init() {
    _listening.Renew();
    M::EventModule().Subscribe<WatchAdVideoEventArgs>(_listening, [this](const WatchAdVideoEventArgs& video) {
        if (video.VideoADKey == EVideoADKey::InGameProp) OnWatchAdVideoForProp();
    });
}

void MahjongGameData::Clear() {
    _listening.Renew();
    m_SuperPropType = EPropType::None;
    m_UseVideoPropCount = 0;
    HasFreeSuperChance = false;
}

void MahjongGameData::SetSuperPropType() {
    MMahjGameEventData& saved = M::Archive().mahjGameEvent();
    // The upgrade has to be read before the next line cancels it in the save.
    m_SuperPropType = saved.GetUpPropAble();
    saved.CancelUpPropAble();
    HasFreeSuperChance = m_SuperPropType != EPropType::None;
}

EPropType MahjongGameData::GetSuperPropType(bool isLoaded) const {
    return isLoaded ? m_SuperPropType : M::Archive().mahjGameEvent().GetUpPropAble();
}

void MahjongGameData::OnWatchAdVideoForProp() {
    MahjongGameUseVideoPropEventArgs used;
    // Incremented before it is sent, so the first video reports 1.
    used.Count = ++m_UseVideoPropCount;
    M::EventModule().FireDelay(used);
}

}  // namespace Menagerie::MahjPlayGameLogic
