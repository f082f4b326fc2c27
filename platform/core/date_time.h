#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    /// Clamped to the length of the calendar, so that sums cannot overflow.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The whole parts, each with the span's sign.
    int days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    double totalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double totalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(ticks) / (kTicksPerSecond / 1000.0); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A local date and time in ticks since the start of year 1, which is also the default. Always within years 1 to 9999.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd".
    static std::optional<DateTime> Parse(std::string_view text);
    /// Fills in yyyy, MM, dd, HH, mm and ss.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    std::int64_t ticks() const { return _ticks; }
    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const;  ///< From 1.
    int dayOfWeek() const;  ///< Sunday is 0.
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    TimeSpan timeOfDay() const { return {_ticks % TimeSpan::kTicksPerDay}; }
    /// The start of the same day.
    DateTime date() const { return *this - timeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.ticks); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// The device's clock. In a headless instance it starts at a fixed date and moves only with the frames.
namespace Clock {

DateTime Now();
DateTime UtcNow();
/// Makes the clock read `now`; it runs on from there.
void Set(DateTime now);

}  // namespace Clock

}  // namespace Platform
