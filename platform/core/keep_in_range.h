#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/core/fields.h"

namespace Platform {

/// Brings a number read from a save or a message into [lowest, highest], the range in which the tables and the clock
/// let it do its work, and logs one warning naming the field's path when it lay outside. Returns whether it did. The
/// record then holds the mended value, which its next write stores.
bool KeepInRange(const FieldPath& field, int& value, int lowest, int highest);
bool KeepInRange(const FieldPath& field, std::int64_t& value, std::int64_t lowest, std::int64_t highest);
/// Not a number counts as outside, and becomes `lowest`.
bool KeepInRange(const FieldPath& field, float& value, float lowest, float highest);
/// A stamp kept as date-time text that lies later than `latest` becomes `latest`, with one warning naming the field.
/// Text that is no date is left as it is: it already counts as long past.
bool KeepNoLaterThan(const FieldPath& field, std::string& stamp, DateTime latest);

/// The same for a field named by itself.
template <class T, class Lowest, class Highest>
bool KeepInRange(std::string_view field, T& value, Lowest lowest, Highest highest) {
    return KeepInRange(FieldPath{nullptr, field}, value, static_cast<T>(lowest), static_cast<T>(highest));
}

}  // namespace Platform
