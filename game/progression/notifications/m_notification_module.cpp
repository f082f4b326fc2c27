/*
 * Plans two local reminders when the game is paused and takes them back when it resumes. The
 * module does the planning: DoApplicationPause limits how often, SendAllNotification checks that
 * the module is ready and the player agrees, and two helpers work out a time and hand the delay to
 * the platform. The cancelling is static and needs no module, so the MNotification component can
 * do it at a moment when none exists. Both sides use the numbers of ENotification as ids, which is
 * how a planned reminder is found again.
 */
#include "game/progression/notifications/m_notification_module.h"

#include "framework/core/v_tools.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/local_notifications.h"

namespace Menagerie {
namespace {

using ENotification = MNotificationModule::ENotification;

constexpr std::int64_t AllDay2MillSecond = 86'400'000;
// The first and the last hour in which the zoo's reminder may come.
constexpr int Begin_hour = 11;
constexpr int End_hour = 21;
constexpr int kDailyHour = 10;
constexpr int kLeastHoursUntilDaily = 5;
constexpr float kSecondsBetweenSchedulings = 30;

constexpr int kDailyTitleText = 100213;
constexpr int kDailyMessageText = 100214;
constexpr int kZooTitleText = 100215;
constexpr int kZooMessageText = 100216;

// The id must be the enum's own number, because Stop cancels by that number.
Notification Reminder(ENotification id, std::string channel, int titleText, int messageText) {
    return {.id = static_cast<int>(id),
            .channel = std::move(channel),
            .title = VTools::GetLanguageText(titleText),
            .message = VTools::GetLanguageText(messageText),
            .largeIcon = "app_icon",
            .background = {1, 174 / 255.0f, 0, 1},
            .sound = true,
            .vibrate = true,
            .lights = true};
}

// The cast drops the fraction of a millisecond.
std::int64_t WholeMilliseconds(TimeSpan span) {
    return static_cast<std::int64_t>(span.totalMilliseconds());
}

void SendZooReminder(DateTime now) {
    const MBussinessScene* zoo = MBussinessScene::Current();
    // Once the zoo can open again there is nothing to remind of. Past this check the reminder's
    // time lies at least an hour ahead, so the delay below is positive.
    if (!zoo || now >= zoo->sceneData().nextBussinessDT()) return;

    const DateTime time = MNotificationModule::ZooReminderTime(zoo->sceneData().nextBussinessDT());
    Log::Info("注册通知：ENotification.OpenZoo_1");
    LocalNotifications::Current().Send(Reminder(ENotification::OpenZoo, "OpenZoo", kZooTitleText, kZooMessageText),
                                       WholeMilliseconds(time - now));
    Log::Info("ENotification.OpenZoo_1");
}

void SendDailyReminder(DateTime now) {
    const DateTime time = MNotificationModule::DailyReminderTime(now);
    Log::Info("注册通知：ENotification.Loop");
    // The delay leads to the first ten o'clock, and from there it repeats every 24 hours until it
    // is cancelled.
    LocalNotifications::Current().SendRepeating(
        Reminder(ENotification::Loop, "GoodMorning", kDailyTitleText, kDailyMessageText), WholeMilliseconds(time - now),
        AllDay2MillSecond);
    Log::Info("ENotification.Loop");
    Log::Info("notificationDT = {}", time.ToString());
}

/// Takes the reminders back when the game returns, also while no game is running.
class MNotification final : public Behaviour {
    // Without this the component would go with its scene, and later returns to the game would no
    // longer cancel the reminders.
    void OnStart() override { node().KeepAcrossScenes(); }

    void OnApplicationPause(bool isPaused) override {
        if (!isPaused) MNotificationModule::StopAllNotification();
    }
};

const ComponentType<MNotification> kNotificationType("MNotification");

}  // namespace

MNotificationModule& M::NotificationModule() {
    return V::RequiredModule<MNotificationModule>();
}

void MNotificationModule::StopAllNotification() {
    Log::Info("取消通知 ENotification.ALL");
    Stop(ENotification::Loop);
    Stop(ENotification::OpenZoo);
    LocalNotifications::Current().ClearShown();
}

// A failure is logged and goes no further, so when cancelling one reminder throws,
// StopAllNotification still gets to the other.
void MNotificationModule::Stop(ENotification id) {
    try {
        LocalNotifications::Current().Cancel(static_cast<int>(id));
        Log::Info("取消通知：ENotification = {0}", id == ENotification::Loop ? "Loop" : "OpenZoo");
    } catch (const std::exception& exception) {
        Log::Info("取消通知失败");
        Log::Error("{}", exception.what());
    }
}

// Only the hour is compared, so 21:59 still counts as within the day. An opening at 20:30 gives
// 21:30 the same evening; one at 21:30 would give 22:30, which is too late and becomes 11:00 the
// next day.
DateTime MNotificationModule::ZooReminderTime(DateTime nextBusiness) {
    const DateTime time = nextBusiness + TimeSpan::FromHours(1);
    if (time.hour() >= Begin_hour && time.hour() <= End_hour) return time;
    return time.date().AddDays(1) + TimeSpan::FromHours(Begin_hour);
}

// At 04:00 ten o'clock is six hours off and is taken. At 05:00 it is exactly five, which is not
// enough, so the next day's is taken, 29 hours off. After ten the difference is negative and leads
// to the next day as well.
DateTime MNotificationModule::DailyReminderTime(DateTime now) {
    const DateTime today = now.date() + TimeSpan::FromHours(kDailyHour);
    return today - now > TimeSpan::FromHours(kLeastHoursUntilDaily) ? today : today.AddDays(1);
}

bool MNotificationModule::enable() const {
    return M::Archive().NotificationEnable();
}

void MNotificationModule::SendAllNotification() {
    if (!CheckInit()) return;
    if (!enable()) return Log::Info("用户不允许推送通知");

    Log::Info("恢复允许通知");
    // One reading of the clock serves both reminders.
    const DateTime now = MArchive::now();
    SendZooReminder(now);
    SendDailyReminder(now);
}

void MNotificationModule::Initialize() {
    VModule::Initialize();
    _isInited = true;
}

void MNotificationModule::DoApplicationPause(bool isPause) {
    VModule::DoApplicationPause(isPause);
    // After a scheduling at 100 seconds, a pause at 120 does nothing and one at 131 schedules
    // again.
    if (!isPause || Time::unscaledTime() - _lastPopTime <= kSecondsBetweenSchedulings) return;

    // Noted before the attempt, so one that fails also counts towards the 30 seconds.
    _lastPopTime = Time::unscaledTime();
    try {
        SendAllNotification();
    } catch (const std::exception& exception) {
        Log::Error("通知发送出现错误,error = {}", exception.what());
    }
}

void MNotificationModule::DoDestroy() {
    // Cleared before the base class takes the module down, the reverse of Initialize, so that
    // CheckInit refuses from here on.
    _isInited = false;
    VModule::DoDestroy();
}

bool MNotificationModule::CheckInit() const {
    if (!_isInited) Log::Error("MNotificationModule 还没有初始化，无法调用相关功能");
    return _isInited;
}

}  // namespace Menagerie
