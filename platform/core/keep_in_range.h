#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"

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

/// Of a list read from a save whose entries belong to rows of `table`, one to a row: keeps, in order, the first entry
/// of each key that `knows(key)` accepts, and logs one warning naming the list's path with how many others it dropped,
/// so that the list holds no more entries than the table has rows. Returns how many it dropped.
template <class T, class KeyOf, class Knows>
std::ptrdiff_t KeepOnePerKnownKey(const FieldPath& list, std::string_view table, std::vector<T>& entries,
                                  const KeyOf& keyOf, const Knows& knows) {
    std::unordered_set<int> kept;
    const std::ptrdiff_t dropped = std::erase_if(entries, [&](const T& entry) {
        const int key = keyOf(entry);
        return !knows(key) || !kept.insert(key).second;
    });
    if (dropped > 0) {
        Log::Warning("{} holds {} records of no row of {} or of a row that has one already; they are dropped",
                     list.ToString(), dropped, table);
    }
    return dropped;
}

/// The same for a list of keys and the list of values beside it, which may be shorter: each value goes with its key.
template <class Value, class Knows>
std::ptrdiff_t KeepOnePerKnownKey(const FieldPath& list, std::string_view table, std::vector<int>& keys,
                                  std::vector<Value>& values, const Knows& knows) {
    std::unordered_set<int> kept;
    std::size_t next = 0, withValue = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!knows(keys[i]) || !kept.insert(keys[i]).second) continue;
        if (i < values.size()) values[withValue++] = values[i];
        keys[next++] = keys[i];
    }
    const auto dropped = static_cast<std::ptrdiff_t>(keys.size() - next);
    keys.resize(next);
    values.resize(withValue);
    if (dropped > 0) {
        Log::Warning("{} holds {} records of no row of {} or of a row that has one already; they are dropped",
                     list.ToString(), dropped, table);
    }
    return dropped;
}

/// The same for a field named by itself.
template <class T, class Lowest, class Highest>
bool KeepInRange(std::string_view field, T& value, Lowest lowest, Highest highest) {
    return KeepInRange(FieldPath{nullptr, field}, value, static_cast<T>(lowest), static_cast<T>(highest));
}

}  // namespace Platform
