#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

/// A map that keeps insertion order. A small one compares its keys in turn; a larger one finds them through an index,
/// so that filling or reading a map of very many entries takes time that grows linearly with them. Adding an entry may
/// move the others, and removing one moves those after it. A key is never changed in place.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}
    /// From entries whose keys are known to be distinct, which are not compared.
    static OrderedMap OfDistinct(std::vector<Entry> entries) {
        OrderedMap map;
        map._entries = std::move(entries);
        return map;
    }

    const Value* Find(const Key& key) const {
        if (_entries.size() <= kFoundInTurn) {
            for (const Entry& entry : _entries) {
                if (entry.first == key) return &entry.second;
            }
            return nullptr;
        }
        if (_places.empty()) {
            _places.reserve(_entries.size());
            for (std::size_t i = 0; i < _entries.size(); ++i) _places.emplace(_entries[i].first, i);
        }
        const auto place = _places.find(key);
        return place == _places.end() ? nullptr : &_entries[place->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// False, changing nothing, when the key is already there.
    bool Add(Key key, Value value) {
        if (Contains(key)) return false;
        Append(std::move(key), std::move(value));
        return true;
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return Append(key, Value{});
    }

    bool Remove(const Key& key) {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (found == end()) return false;
        _entries.erase(found);
        _places.clear();  // The entries after it have moved; the next look-up indexes them again.
        return true;
    }

    std::vector<Key> keys() const {
        std::vector<Key> result;
        for (const Entry& entry : _entries) result.push_back(entry.first);
        return result;
    }

    std::vector<Value> values() const {
        std::vector<Value> result;
        for (const Entry& entry : _entries) result.push_back(entry.second);
        return result;
    }

    void clear() {
        _entries.clear();
        _places.clear();
    }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// The entries alone: whether a map has been indexed yet is no part of its value.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    /// Up to this many entries, as most maps have, keys are compared one by one and no index is made.
    static constexpr std::size_t kFoundInTurn = 16;

    Value& Append(Key key, Value value) {
        Entry& entry = _entries.emplace_back(std::move(key), std::move(value));
        if (!_places.empty()) _places.emplace(entry.first, _entries.size() - 1);
        return entry.second;
    }

    std::vector<Entry> _entries;
    /// Where each key's first entry is, once a look-up has been made in more than `kFoundInTurn` entries; empty until
    /// then, and again after a removal.
    mutable std::unordered_map<Key, std::size_t, Hash> _places;
};

}  // namespace Platform
