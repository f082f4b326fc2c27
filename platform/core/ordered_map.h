#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform {

/// A small map that keeps insertion order. Look-ups are linear, and adding an entry moves the others.
template <class Key, class Value>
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
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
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
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return _entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const Key& key) {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (found == end()) return false;
        _entries.erase(found);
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

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace Platform
