#pragma once

#include "framework/core/v_module.h"
#include "game/foundation/menagerie.h"
#include "platform/core/date_time.h"

namespace Menagerie {

/// Schedules the reminders when the game goes to the background. `MNotification`, in the boot scene, takes them back
/// when it returns.
class MNotificationModule final : public VModule {
public:
    enum class ENotification { Loop = 1, OpenZoo = 2 };

    /// Cancels both reminders, and clears those that have been shown.
    static void StopAllNotification();
    static void Stop(ENotification id);

    /// An hour after the zoo can open again, or else the next morning.
    static DateTime ZooReminderTime(DateTime nextBusiness);
    /// The next ten o'clock in the morning that is more than five hours away.
    static DateTime DailyReminderTime(DateTime now);

    /// The player's switch.
    bool enable() const;
    void SendAllNotification();

    void Initialize() override;
    void DoApplicationPause(bool isPause) override;
    void DoDestroy() override;

private:
    bool CheckInit() const;

    bool _isInited = false;
    float _lastPopTime = 0;
};

}  // namespace Menagerie
