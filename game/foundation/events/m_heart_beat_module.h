#pragma once

#include "framework/core/v_module.h"
#include "game/foundation/menagerie.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"

namespace Menagerie {

/// One tick a second, whatever the time scale, for everything that counts down to a date.
class MHeartBeatModule : public VModule {
public:
    /// With the present time. Compare it with a saved date; ticks are not to be counted.
    Event<DateTime> onTimeHeartbeat;

    void DoLateUpdate() override;
    void DoDestroy() override;

private:
    float _time = 0;
};

}  // namespace Menagerie
