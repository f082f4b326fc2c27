/*
 * Adds up unscaled frame time and raises the heartbeat with the archive's present time, until
 * destruction drops the listeners.
 */
#include "game/foundation/events/m_heart_beat_module.h"

#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "platform/core/time.h"

namespace Menagerie {

MHeartBeatModule& M::HeartBeatModule() {
    return V::RequiredModule<MHeartBeatModule>();
}

void MHeartBeatModule::DoLateUpdate() {
    VModule::DoLateUpdate();

    _time += Time::unscaledDeltaTime();
    if (_time < 1) return;
    // Subtracting 1 instead of resetting keeps the remainder: after a frame of 3.5 seconds, 2.5
    // stay, so the next two frames tick as well.
    _time -= 1;
    onTimeHeartbeat.Raise(MArchive::now());
}

void MHeartBeatModule::DoDestroy() {
    onTimeHeartbeat.Clear();
    VModule::DoDestroy();
}

}  // namespace Menagerie
