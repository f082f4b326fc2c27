#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "framework/core/v.h"
#include "framework/tables/v_sheet_data.h"
#include "platform/core/fields.h"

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
/// records may be added and deleted while one is walked.
template <class Data>
class VDataDict {
public:
    using Record = std::shared_ptr<Data>;
    using Records = std::vector<Record>;

    /// The records of each key, in the order in which they were added.
    const OrderedMap<int, Records>& dict() const { return index(); }

    bool HasData(int key) const { return index().Contains(key); }
    bool HasData(const Record& data) const {
        const Records* records = data ? index().Find(data->key()) : nullptr;
        return records && std::find(records->begin(), records->end(), data) != records->end();
    }

    std::vector<int> GetKeys() const { return index().keys(); }
    /// The earliest record of that key, or null.
    Record GetData(int key) const {
        const Records* records = index().Find(key);
        return records ? records->front() : nullptr;
    }
    Records GetDatas(int key) const { return index().ValueOr(key); }
    Records GetDatas() const { return _dataList; }

    /// False only for null; a record that is already held stays where it is.
    bool AddData(const Record& data) {
        if (!data) return false;
        if (HasData(data)) return true;
        index()[data->key()].push_back(data);
        _dataList.push_back(data);
        return true;
    }

    /// False when the record was not held.
    bool DelData(Record data) {
        if (!HasData(data)) return false;
        std::erase(_dataList, data);
        Records& records = index()[data->key()];
        std::erase(records, data);
        if (records.empty()) index().Remove(data->key());
        return true;
    }

    /// Keeps the first `most` records of that key and deletes the rest. Returns how many it deleted.
    std::ptrdiff_t KeepFirst(int key, std::ptrdiff_t most) {
        Records* records = index().Find(key);
        if (!records || std::ssize(*records) <= most) return 0;
        const Records dropped(records->begin() + std::max<std::ptrdiff_t>(most, 0), records->end());
        records->resize(records->size() - dropped.size());
        std::erase_if(_dataList, [&](const Record& data) {
            return data->key() == key && std::find(records->begin(), records->end(), data) == records->end();
        });
        if (records->empty()) index().Remove(key);
        return std::ssize(dropped);
    }

    void Fields(FieldVisitor& field) {
        if (field.isReading()) _dict.reset();
        field("_dataList", _dataList);
    }

private:
    OrderedMap<int, Records>& index() const {
        if (_dict) return *_dict;
        _dict.emplace();
        for (const Record& data : _dataList) (*_dict)[data->key()].push_back(data);
        return *_dict;
    }

    Records _dataList;
    mutable std::optional<OrderedMap<int, Records>> _dict;
};

}  // namespace Trelix
