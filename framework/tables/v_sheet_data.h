#pragma once

#include <typeinfo>
#include <unordered_map>

#include "framework/core/trelix.h"
#include "framework/tables/v_row_data.h"
#include "platform/core/asset.h"
#include "platform/core/ordered_map.h"

namespace Trelix {

/// A config table as an asset. Its rows never change once loaded, and pointers to them are good for as long as the
/// sheet is loaded, which for the sheets of the launch is the whole run.
class VSheetData : public Asset {
public:
    VSheetData(const VSheetData&) = delete;
    VSheetData& operator=(const VSheetData&) = delete;

    /// Null when missing, with a warning when logging is on and `tryGet` is not.
    const VRowData* GetRow(int key, bool tryGet = false) const;
    const VRowData* GetRowByIndex(int index, bool tryGet = false) const;

    int rowCount() const { return static_cast<int>(_rowsInOrder.size()); }
    /// As in messages: "Trelix.ItemSheetData".
    std::string typeName() const;
    /// As the content names the table: "Item", of `tables/item.csv`.
    std::string_view table() const { return _table; }
    /// An empty row of this sheet's row class, which tells what the sheet holds even when it has no rows.
    virtual const VRowData& blankRow() const = 0;

protected:
    explicit VSheetData(std::string_view table) : _table(table) {}

    const VRowData* FindRow(int key) const;
    void WarnOfMissingRow(int key) const;

    std::vector<const VRowData*> _rowsInOrder;

private:
    std::string_view _table;
    mutable std::unordered_map<int, const VRowData*> _keyIndex;  ///< Built at the first look-up by key.
};

/// The sheet of one table: `ItemSheetData` is `VSheet<ItemRowData>`.
template <class Row>
class VSheet : public VSheetData {
public:
    using RowType = Row;

    explicit VSheet(std::vector<Row> rows = {}) : VSheetData(Row::kTable) { SetRows(std::move(rows)); }

    /// In spreadsheet order.
    const std::vector<Row>& rows() const { return _rows; }

    /// In spreadsheet order, with only the first row of each key.
    const OrderedMap<int, const Row*>& key2RowDataDict() const {
        if (!_key2RowDataDict.empty()) return _key2RowDataDict;
        // The key index already tells the first row of each key, which keeps this linear in the rows.
        std::vector<std::pair<int, const Row*>> firstRows;
        for (const Row& row : _rows) {
            if (FindRow(row.key) == &row) firstRows.emplace_back(row.key, &row);
        }
        _key2RowDataDict = OrderedMap<int, const Row*>::OfDistinct(std::move(firstRows));
        return _key2RowDataDict;
    }

    /// Null when missing, with a warning unless the key is 0 or `tryGet` is set.
    const Row* GetRowData(int key, bool tryGet = false) const {
        const VRowData* row = FindRow(key);
        if (!row && key != 0 && !tryGet) WarnOfMissingRow(key);
        return static_cast<const Row*>(row);
    }

    const VRowData& blankRow() const override {
        static const Row blank;
        return blank;
    }

protected:
    /// Once, before the first look-up.
    void SetRows(std::vector<Row> rows) {
        _rows = std::move(rows);
        for (const Row& row : _rows) _rowsInOrder.push_back(&row);
    }

private:
    std::vector<Row> _rows;
    mutable OrderedMap<int, const Row*> _key2RowDataDict;
};

}  // namespace Trelix
