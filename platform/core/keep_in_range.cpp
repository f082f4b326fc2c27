/*
 * Brings loaded values back within limits by changing them in place, with one warning for each
 * change. The number overloads share one template that works out the kept value first, so a value
 * already in range is neither written nor logged. Stamps are compared as parsed times but stored
 * again as text.
 */
#include "platform/core/keep_in_range.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace Platform {
namespace {

template <class T>
bool KeepNumberInRange(const FieldPath& field, T& value, T lowest, T highest) {
    // NaN is caught first, since std::clamp would hand it back unchanged. The cast serves this
    // test alone, so large 64-bit integers are still clamped exactly. With 0..100, 250 becomes
    // 100.
    const T kept = std::isnan(static_cast<double>(value)) ? lowest : std::clamp(value, lowest, highest);
    if (kept == value) return false;

    // Logged before the assignment, while `value` is still the one that was read.
    Log::Warning("{} {} lies outside {}..{}, and is read as {}", field.ToString(), value, lowest, highest, kept);
    value = kept;
    return true;
}

}  // namespace

bool KeepInRange(const FieldPath& field, int& value, int lowest, int highest) {
    return KeepNumberInRange(field, value, lowest, highest);
}

bool KeepInRange(const FieldPath& field, std::int64_t& value, std::int64_t lowest, std::int64_t highest) {
    return KeepNumberInRange(field, value, lowest, highest);
}

bool KeepInRange(const FieldPath& field, float& value, float lowest, float highest) {
    return KeepNumberInRange(field, value, lowest, highest);
}

bool KeepNoLaterThan(const FieldPath& field, std::string& stamp, DateTime latest) {
    const std::optional<DateTime> time = DateTime::Parse(stamp);
    if (!time || *time <= latest) return false;

    const std::string kept = latest.ToString();
    Log::Warning("{} {} lies later than {}, and is read as {}", field.ToString(), stamp, kept, kept);
    stamp = kept;
    return true;
}

void WarnOfDroppedEntries(const FieldPath& list, std::ptrdiff_t dropped, std::string_view kind) {
    Log::Warning("{} holds {} records of no {} or of one that has a record already; they are dropped", list.ToString(),
                 dropped, kind);
}

}  // namespace Platform
