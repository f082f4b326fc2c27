#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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

/// Mends nothing: for a list whose entries need only be kept one to a key.
struct MendNothing {
    template <class... Arguments>
    void operator()(Arguments&&...) const {}
};

/// Logs the one warning of a list that kept one entry to each key: `kind` is what a key names, "row of the Item table".
void WarnOfDroppedEntries(const FieldPath& list, std::ptrdiff_t dropped, std::string_view kind);

/// Of a list read from a save whose entries belong to keys of one `kind`, one to a key: keeps, in order, the first
/// entry of each key that `knows(key)` accepts, and logs one warning naming the list's path and the kind with how many
/// others it dropped, so that the list holds no more entries than there are keys. Only then does it call `mend(entry,
/// index)` on each entry kept, with its index as read, so that an entry dropped is never mended nor warned of. Returns
/// how many it dropped.
template <class T, class KeyOf, class Knows, class Mend = MendNothing>
std::ptrdiff_t KeepOnePerKnownKey(const FieldPath& list, std::string_view kind, std::vector<T>& entries,
                                  const KeyOf& keyOf, const Knows& knows, const Mend& mend = {}) {
    std::unordered_set<int> kept;
    std::vector<std::size_t> readAt;
    std::size_t next = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int key = keyOf(entries[i]);
        if (!knows(key) || !kept.insert(key).second) continue;
        if (next != i) entries[next] = std::move(entries[i]);
        readAt.push_back(i);
        ++next;
    }
    const auto dropped = static_cast<std::ptrdiff_t>(entries.size() - next);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(next), entries.end());
    if (dropped > 0) WarnOfDroppedEntries(list, dropped, kind);
    for (std::size_t i = 0; i < entries.size(); ++i) mend(entries[i], readAt[i]);
    return dropped;
}

/// The same for a list of keys and the list of values beside it, which may be shorter: each value goes with its key.
template <class Value, class Knows>
std::ptrdiff_t KeepOnePerKnownKey(const FieldPath& list, std::string_view kind, std::vector<int>& keys,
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
    if (dropped > 0) WarnOfDroppedEntries(list, dropped, kind);
    return dropped;
}

/// The same for a field named by itself.
template <class T, class Lowest, class Highest>
bool KeepInRange(std::string_view field, T& value, Lowest lowest, Highest highest) {
    return KeepInRange(FieldPath{nullptr, field}, value, static_cast<T>(lowest), static_cast<T>(highest));
}

}  // namespace Platform
