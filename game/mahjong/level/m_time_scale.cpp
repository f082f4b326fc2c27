/*
 * Sets the global time scale and remembers who set it last.
 */
#include "game/mahjong/level/m_time_scale.h"

#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace Menagerie::MTimeScale {
namespace {

struct LastChange {
    ETimeScaleFactor _preTimeScaleFactor = ETimeScaleFactor::None;
};

}  // namespace

void ChangeTimeScale(ETimeScaleFactor factor, float scale, bool IsReset) {
    ETimeScaleFactor& last = Runtime::Get<LastChange>()._preTimeScaleFactor;
    if (IsReset && factor != last) return;

    // A reset also forgets who set the scale, so a second reset by MahjGame finds None, differs
    // from it and changes nothing.
    last = IsReset ? ETimeScaleFactor::None : factor;
    Time::SetTimeScale(scale);
}

}  // namespace Menagerie::MTimeScale
