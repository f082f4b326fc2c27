#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/math.h"
#include "platform/core/ordered_map.h"
#include "platform/core/owner.h"
#include "platform/services/stand_in.h"

namespace Platform {

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string message;
    std::string largeIcon;
    Color background = kWhite;
    bool sound = false;
    bool vibrate = false;
    bool lights = false;
};

/// The device's notification service. This one keeps the schedule while the game runs, and shows on the desktop what
/// falls due while the game is minimised. A headless instance only lists it in `shown`.
class LocalNotifications : public Owner {
public:
    struct Scheduled {
        Notification notification;
        DateTime due;
        TimeSpan interval;  ///< Zero for one that comes once.
    };

    static LocalNotifications& Current();

    LocalNotifications();
    ~LocalNotifications() override;

    // Either replaces what is scheduled under the same id.
    void Send(Notification notification, std::int64_t delayMilliseconds);
    void SendRepeating(Notification notification, std::int64_t delayMilliseconds, std::int64_t intervalMilliseconds);
    void Cancel(int id);
    /// Takes away all that have been shown.
    void ClearShown();

    /// By id.
    const OrderedMap<int, Scheduled>& schedule() const { return _schedule; }
    const std::vector<Notification>& shown() const { return _shown; }

    Reply reply = Reply::Succeed;  ///< For tests. With `Fail`, sending and cancelling throw.

private:
    class Desktop;

    void ThrowIfFailing() const;
    void ShowWhatIsDue();
    void Show(const Notification& notification);

    OrderedMap<int, Scheduled> _schedule;
    std::vector<Notification> _shown;
    std::unique_ptr<Desktop> _desktop;  ///< Connected when there is first something to show.
};

}  // namespace Platform
