/*
 * Keeps a schedule of notifications by id and looks through it while the game is paused. What is
 * due is added to the shown list and, unless the instance is headless, handed to the desktop. A
 * repeating entry then moves to its next time and a single one leaves the schedule.
 */
#include "platform/services/local_notifications.h"

#include <libnotify/notify.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Platform {
namespace {

// Dividing first gives the ticks in a millisecond and keeps the product small.
TimeSpan FromMilliseconds(std::int64_t milliseconds) {
    return {milliseconds * (TimeSpan::kTicksPerSecond / 1000)};
}

}  // namespace

/// The desktop's notification service, which need not exist. It has no use for colour, vibration or lights.
class LocalNotifications::Desktop {
public:
    Desktop() : _isConnected(notify_init("Menagerie")) {}

    // Bubbles are closed and released while the library is still initialised.
    ~Desktop() {
        CloseAll();
        if (_isConnected) notify_uninit();
    }

    void Show(const Notification& notification) {
        if (!_isConnected) return;

        // The pointer holds our reference to the bubble and drops it with g_object_unref, also
        // when showing fails.
        Bubble bubble(notify_notification_new(notification.title.c_str(), notification.message.c_str(),
                                              notification.largeIcon.c_str()),
                      &g_object_unref);
        notify_notification_set_category(bubble.get(), ("x-menagerie." + notification.channel).c_str());
        notify_notification_set_hint(bubble.get(), "suppress-sound", g_variant_new_boolean(!notification.sound));
        if (notify_notification_show(bubble.get(), nullptr)) {
            // Kept so that CloseAll can close it later; one that failed to show is released at the
            // end of this call.
            _bubbles.push_back(std::move(bubble));
        } else {
            Log::Info("The desktop shows no notifications.");
        }
    }

    void CloseAll() {
        for (const Bubble& bubble : _bubbles) notify_notification_close(bubble.get(), nullptr);
        _bubbles.clear();
    }

private:
    using Bubble = std::unique_ptr<NotifyNotification, void (*)(gpointer)>;

    bool _isConnected;
    std::vector<Bubble> _bubbles;
};

LocalNotifications& LocalNotifications::Current() {
    return Runtime::Get<LocalNotifications>();
}

// Only the paused phase is hooked, so an entry that falls due during play waits for the next
// pause.
LocalNotifications::LocalNotifications() {
    Runtime::Current().EachFrame(Phase::Paused, *this, [this] { ShowWhatIsDue(); });
}

// Defined here, where Desktop is complete, because the unique_ptr must be able to delete it.
LocalNotifications::~LocalNotifications() = default;

void LocalNotifications::Send(Notification notification, std::int64_t delayMilliseconds) {
    SendRepeating(std::move(notification), delayMilliseconds, 0);
}

void LocalNotifications::SendRepeating(Notification notification, std::int64_t delayMilliseconds,
                                       std::int64_t intervalMilliseconds) {
    ThrowIfFailing();
    // Copied out first, since the notification is moved from in the next statement.
    const int id = notification.id;
    _schedule[id] = {std::move(notification), Clock::Now() + FromMilliseconds(delayMilliseconds),
                     FromMilliseconds(intervalMilliseconds)};
}

// Affects only what is still to come; a notification already shown stays until ClearShown.
void LocalNotifications::Cancel(int id) {
    ThrowIfFailing();
    _schedule.Remove(id);
}

void LocalNotifications::ClearShown() {
    _shown.clear();
    if (_desktop) _desktop->CloseAll();
}

void LocalNotifications::ThrowIfFailing() const {
    if (reply == Reply::Fail) throw std::runtime_error("the notification service does not answer");
}

void LocalNotifications::ShowWhatIsDue() {
    const DateTime now = Clock::Now();
    for (const int id : _schedule.keys()) {
        Scheduled& entry = _schedule[id];
        if (entry.due > now) continue;

        Show(entry.notification);
        // An interval of zero or less counts as a single showing.
        if (entry.interval > TimeSpan{}) {
            // Repeats that were slept through are not made up for.
            const std::int64_t intervals = (now - entry.due).ticks / entry.interval.ticks + 1;
            // Always lands after now. Due at 10 with an interval of 60 and now at 200: 190 / 60 is
            // 3, plus 1 is 4, so the next is due at 10 + 240 = 250.
            entry.due = entry.due + TimeSpan{intervals * entry.interval.ticks};
        } else {
            _schedule.Remove(id);
        }
    }
}

void LocalNotifications::Show(const Notification& notification) {
    // Listed before the headless check, so `shown` is filled with or without a desktop.
    _shown.push_back(notification);
    if (Runtime::Current().options().isHeadless) return;

    if (!_desktop) _desktop = std::make_unique<Desktop>();
    _desktop->Show(notification);
}

}  // namespace Platform
