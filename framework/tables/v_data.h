#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "framework/core/v.h"
#include "framework/tables/table_lookup.h"
#include "framework/tables/v_sheet_data.h"
#include "platform/core/fields.h"
#include "platform/core/keep_in_range.h"
#include "platform/core/log.h"

namespace Trelix {

/// A saved record that belongs to one row of a table.
///
///     struct MItemData : VData<ItemRowData> {
///         using VData::VData;
///         int num = 0;
///         void Fields(FieldVisitor& field) { VData::Fields(field); field("num", num); }
///     };
template <class Row>
class VData {
public:
    using RowType = Row;

    /// For reading a save.
    VData() = default;
    explicit VData(int key) : _key(key) {}

    int key() const { return _key; }

    /// Null while the table has no such row.
    const Row* row() const {
        if (_row) return _row;
        if (const auto* sheet = V::SheetData<VSheet<Row>>()) _row = static_cast<const Row*>(sheet->GetRow(_key));
        return _row;
    }

    void Fields(FieldVisitor& field) { field("_key", _key); }

private:
    int _key = 0;
    mutable const Row* _row = nullptr;
};

/// Saved records of one class, any number to a key, told apart by identity. The lists that it hands out are copies, so
/// records may be added and deleted while one is walked. Look-ups by key take constant time, so that a save of very
/// many records is read and checked in time that grows with their number.
template <class Data>
class VDataDict {
public:
    using Record = std::shared_ptr<Data>;
    using Records = std::vector<Record>;

    bool HasData(int key) const { return index().byKey.contains(key); }
    bool HasData(const Record& data) const {
        const Records* records = data ? Find(data->key()) : nullptr;
        return records && std::find(records->begin(), records->end(), data) != records->end();
    }

    /// In the order in which each key got its first record.
    std::vector<int> GetKeys() const { return index().keys; }
    /// The earliest record of that key, or null.
    Record GetData(int key) const {
        const Records* records = Find(key);
        return records ? records->front() : nullptr;
    }
    Records GetDatas(int key) const {
        const Records* records = Find(key);
        return records ? *records : Records();
    }
    Records GetDatas() const { return _dataList; }

    /// False only for null; a record that is already held stays where it is.
    bool AddData(const Record& data) {
        if (!data) return false;
        if (HasData(data)) return true;
        index().Add(data);
        _dataList.push_back(data);
        return true;
    }

    /// False when the record was not held.
    bool DelData(Record data) {
        if (!HasData(data)) return false;
        std::erase(_dataList, data);
        Records& records = index().byKey[data->key()];
        std::erase(records, data);
        if (records.empty()) index().Remove(data->key());
        return true;
    }

    /// Deletes every record for which `drop(record)` holds, in one pass, however many there are. Returns how many.
    template <class Drop>
    std::ptrdiff_t DelDataIf(const Drop& drop) {
        const std::ptrdiff_t dropped = std::erase_if(_dataList, [&](const Record& data) { return drop(data); });
        if (dropped > 0) _index.reset();
        return dropped;
    }

    /// Keeps the first `most` records of that key and deletes the rest. Returns how many it deleted.
    std::ptrdiff_t KeepFirst(int key, std::ptrdiff_t most) {
        Records* records = FindInIndex(key);
        if (!records || std::ssize(*records) <= most) return 0;
        const Records dropped(records->begin() + std::max<std::ptrdiff_t>(most, 0), records->end());
        records->resize(records->size() - dropped.size());
        std::erase_if(_dataList, [&](const Record& data) {
            return data->key() == key && std::find(records->begin(), records->end(), data) == records->end();
        });
        if (records->empty()) index().Remove(key);
        return std::ssize(dropped);
    }

    /// Of a collection just read, which holds one record to a row: keeps the first record of each key that the table
    /// has, and logs one warning naming `path` and the table with how many others it dropped. Then calls
    /// `mend(record, path)` for each record kept, as `MendEach` does, so that none that is dropped is mended or warned
    /// of. Keeps, and mends, all while the table is missing. Returns how many it dropped.
    template <class Mend = MendNothing>
    std::ptrdiff_t KeepOnePerKnownRow(const FieldPath& path, const Mend& mend = {}) {
        return KeepOnePerKnownKey(path, Tables::KnownRows(V::SheetData<VSheet<typename Data::RowType>>()), mend);
    }

    /// The same for the keys of `rows`.
    template <class Mend = MendNothing>
    std::ptrdiff_t KeepOnePerKnownKey(const FieldPath& path, const Tables::KnownRows& rows, const Mend& mend = {}) {
        if (rows.empty()) {
            MendEach(path, mend);
            return 0;
        }
        const FieldPath list{&path, "_dataList"};
        const std::ptrdiff_t dropped = Platform::KeepOnePerKnownKey(
            path, rows.what(), _dataList, [](const Record& data) { return data->key(); }, rows,
            [&](const Record& data, std::size_t index) {
                mend(*data, FieldPath{&list, {}, index});
            });
        if (dropped > 0) _index.reset();
        return dropped;
    }

    /// Calls `mend(record, path)` for each record, in order, with its path in the saved form below `path`.
    template <class Mend>
    void MendEach(const FieldPath& path, const Mend& mend) {
        const FieldPath list{&path, "_dataList"};
        for (std::size_t i = 0; i < _dataList.size(); ++i) mend(*_dataList[i], FieldPath{&list, {}, i});
    }

    void Fields(FieldVisitor& field) {
        if (field.isReading()) _index.reset();
        field("_dataList", _dataList);
    }

private:
    struct Index {
        std::unordered_map<int, Records> byKey;
        std::vector<int> keys;

        void Add(const Record& data) {
            auto [found, isNew] = byKey.try_emplace(data->key());
            if (isNew) keys.push_back(data->key());
            found->second.push_back(data);
        }
        void Remove(int key) {
            byKey.erase(key);
            std::erase(keys, key);
        }
    };

    Index& index() const {
        if (_index) return *_index;
        _index.emplace();
        _index->byKey.reserve(_dataList.size());
        for (const Record& data : _dataList) _index->Add(data);
        return *_index;
    }
    const Records* Find(int key) const {
        const auto found = index().byKey.find(key);
        return found == index().byKey.end() ? nullptr : &found->second;
    }
    Records* FindInIndex(int key) { return const_cast<Records*>(Find(key)); }

    Records _dataList;
    mutable std::optional<Index> _index;
};

}  // namespace Trelix
