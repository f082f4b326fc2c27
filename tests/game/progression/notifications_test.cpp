/*
 * Checks which reminders a pause leaves with the device, when they come due and what the return
 * does to them. The first test asks the two time functions directly. The others drive the loaded
 * game through "resume", some seconds of play and "pause", then read the schedule and the shown
 * notifications from the LocalNotifications object that game and test share.
 */
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/progression/notifications/m_notification_module.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/services/local_notifications.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int kDaily = 1;
constexpr int kZoo = 2;

DateTime March(int day, int hour, int minute = 0) {
    return DateTime(2026, 3, day, hour, minute);
}

class NotificationsTest : public Testing::LoadedGameTest {
protected:
    static LocalNotifications& device() { return LocalNotifications::Current(); }

    /// What a pause after that many seconds of play schedules.
    std::vector<int> PauseAfter(double seconds) {
        // Resuming first clears what an earlier pause scheduled and starts the count of seconds
        // anew, so one test can call this several times.
        Do("resume");
        RunSeconds(seconds);
        Do("pause");
        return device().schedule().keys();
    }
};

TEST(ReminderTimesTest, TheyKeepToTheirHours) {
    // The day turns at 5:00: a pause at 4:59 still gets 10:00 of the same date, one at 5:00 gets
    // 10:00 of the next.
    const std::pair<DateTime, DateTime> daily[]{
        {March(2, 4, 59), March(2, 10)}, {March(2, 5), March(3, 10)}, {March(2, 23), March(3, 10)}};
    for (const auto& [now, expected] : daily) {
        EXPECT_EQ(MNotificationModule::DailyReminderTime(now), expected) << now.ToString();
    }

    // The reminder follows the opening by an hour if that falls between 11:00 and 21:30 here, else
    // it waits for 11:00 of the next day. The hour is added before the date is taken: 23:30 on the
    // 2nd becomes 0:30 on the 3rd, hence the 4th.
    const std::pair<DateTime, DateTime> zoo[]{{March(2, 9, 30), March(3, 11)},
                                              {March(2, 10), March(2, 11)},
                                              {March(2, 20, 30), March(2, 21, 30)},
                                              {March(2, 21), March(3, 11)},
                                              {March(2, 23, 30), March(4, 11)}};
    for (const auto& [nextBusiness, expected] : zoo) {
        EXPECT_EQ(MNotificationModule::ZooReminderTime(nextBusiness), expected) << nextBusiness.ToString();
    }
}

TEST_F(NotificationsTest, APauseSchedulesBothAndTheReturnClearsThem) {
    Clock::Set(March(2, 14));
    // Starts the wait for the next opening. A zoo that is ready to open gets no reminder, and the
    // pause would schedule the daily one alone.
    ASSERT_TRUE(MSceneData::Zoo()->DataBusiness(false));
    ASSERT_THAT(PauseAfter(31), ElementsAre(kZoo, kDaily));
    const auto dueOf = [](int id) { return device().schedule().Find(id)->due; };
    EXPECT_NEAR((dueOf(kZoo) - MSceneData::Zoo()->nextBussinessDT()).totalSeconds(), 3600, 0.001);
    EXPECT_NEAR((dueOf(kDaily) - March(3, 10)).totalSeconds(), 0, 0.001);
    RunFrames();
    EXPECT_THAT(device().shown(), IsEmpty());

    // Jumps past both due times. The daily reminder shows once, although 10:00 has passed on the
    // 3rd, 4th and 5th, and stays scheduled for the 6th; the zoo's is used up.
    Clock::Set(March(5, 12));
    RunFrames(3);
    EXPECT_THAT(device().shown(),
                ElementsAre(Field(&Notification::channel, "OpenZoo"), Field(&Notification::title, "Good morning!")));
    ASSERT_THAT(device().schedule().keys(), ElementsAre(kDaily));
    EXPECT_NEAR((dueOf(kDaily) - March(6, 10)).totalSeconds(), 0, 0.001);

    Do("resume");
    EXPECT_TRUE(device().schedule().empty());
    EXPECT_THAT(device().shown(), IsEmpty());
}

TEST_F(NotificationsTest, NothingIsScheduledWithinThirtySecondsOrAgainstThePlayersWish) {
    EXPECT_THAT(PauseAfter(1), IsEmpty());
    EXPECT_THAT(PauseAfter(30), ElementsAre(kDaily)) << "the zoo is ready to open, so it needs no reminder";
    // Shorter than the pause before it, so an empty list also shows that the earlier reminder is
    // gone.
    EXPECT_THAT(PauseAfter(29), IsEmpty());

    M::Archive().SetNotificationEnable(false);
    EXPECT_THAT(PauseAfter(2), IsEmpty());
}

TEST_F(NotificationsTest, AFailingServiceIsLoggedAndTheGameGoesOn) {
    RunSeconds(31);
    device().reply = Reply::Fail;
    Do("pause");
    EXPECT_TRUE(logs().Contains("通知发送出现错误,error = the notification service"));
    Do("resume");
    EXPECT_EQ(logs().errors().size(), 3);
}

}  // namespace
}  // namespace Menagerie
