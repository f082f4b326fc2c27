/*
 * Converts between calendar dates and a single count of ticks, and reads the clock. Calendar
 * fields are worked out from the ticks by way of days since 1970, which is what the chrono
 * calendar counts in. The clock is the system's time, or frame time when headless, plus one offset
 * kept by the runtime, which `Set` writes and `Now` adds.
 */
#include "platform/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "platform/core/time.h"

namespace Platform {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBefore1970 = 719'162;
// Years 1 to 9999 have 3,652,059 days, so this is the last tick of 31 December 9999.
constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    // Tick 0 gives day -719,162, which is 1 January of year 1.
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

struct ClockOffset {
    TimeSpan value;
};

bool IsVirtual() {
    return Runtime::Current().options().isHeadless;
}

// The zone's distance from UTC at this moment, daylight saving included: one hour east is
// 36,000,000,000 ticks. Zero when headless, so local time and UTC agree there.
TimeSpan ZoneOffset() {
    if (IsVirtual()) return {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

DateTime UnadjustedNow() {
    // After 90 s of frames it reads 09:01:30.
    if (IsVirtual()) return DateTime(2026, 3, 2, 9).AddSeconds(Time::preciseUnscaledTime());
    const auto sinceEpoch = chrono::duration_cast<chrono::nanoseconds>(chrono::system_clock::now().time_since_epoch());
    return DateTime(kDaysBefore1970 * TimeSpan::kTicksPerDay + sinceEpoch.count() / 100) + ZoneOffset();
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLongest = static_cast<double>(kLastTick);
    // Clamping lets a NaN through, and rounding one has no defined result, so it becomes zero
    // first. Infinities end at the limits.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest))};
}

// Sums and differences come through here, so they stop at the ends of the calendar: a day before
// the default is still the default.
DateTime::DateTime(std::int64_t ticks) : _ticks(std::clamp<std::int64_t>(ticks, 0, kLastTick)) {}

// The time parts are simply added up, not checked: hour 25 is 1 o'clock on the next day. `Parse`
// does its own checks first.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime((chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count() + kDaysBefore1970) *
                   TimeSpan::kTicksPerDay +
               hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
               second * TimeSpan::kTicksPerSecond) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    constexpr std::size_t kDateLength = 10;
    text = Text::Trim(text);
    if (text.size() != kShape.size() && text.size() != kDateLength) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '0' in the shape stands for any digit, and other characters must match. A bare date is
        // compared with the first ten only.
        if (kShape[i] == '0' ? text[i] < '0' || text[i] > '9' : text[i] != kShape[i]) return std::nullopt;
    }

    const auto number = [text](std::size_t at, std::size_t length) {
        // A bare date ends before the time fields, which then read as 0; `substr` would throw for
        // a start past the end.
        return at < text.size() ? Text::ParseInt(text.substr(at, length)).value_or(0) : 0;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // `ok` knows the lengths of months: 2024-02-29 passes and 2025-02-29 does not.
    if (year < 1 || !CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {{"yyyy", year()}, {"MM", month()},  {"dd", day()},
                                                      {"HH", hour()},   {"mm", minute()}, {"ss", second()}};
    std::string text(pattern);
    // The mark's length is the width, padded with zeros: March is "03" for MM.
    for (const auto& [mark, value] : parts) text = Text::Replace(text, mark, fmt::format("{:0{}}", value, mark.size()));
    return text;
}

int DateTime::year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

int DateTime::dayOfYear() const {
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

int DateTime::dayOfWeek() const {
    // Tick 0 gives 1, and six days later 7 % 7 gives 0, a Sunday.
    return static_cast<int>((_ticks / TimeSpan::kTicksPerDay + 1) % 7);  // Year 1 began on a Monday.
}

DateTime Clock::Now() {
    return UnadjustedNow() + Runtime::Get<ClockOffset>().value;
}

DateTime Clock::UtcNow() {
    return Now() - ZoneOffset();
}

void Clock::Set(DateTime now) {
    // Measured from the unadjusted clock, so a second call replaces the first offset and does not
    // add to it.
    Runtime::Get<ClockOffset>().value = now - UnadjustedNow();
}

}  // namespace Platform
