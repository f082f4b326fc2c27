#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/tables/v_sheet_data.h"

/// The loaded sheets. They belong to the running platform instance, so they survive a soft restart. An empty sheet name
/// means the table's first-loaded sheet. The game reads them through `V::SheetData` and `V::RowData`.
namespace Trelix::Tables {

/// The load module calls these as sheets come and go; a test may register sheets of its own.
void Register(std::shared_ptr<const VSheetData> sheet);
void Unregister(const VSheetData& sheet);

/// The sheet of exactly that row class. A name that the table does not have is logged as an error, unless `tryGet`.
const VSheetData* FindSheet(const std::type_info& rowType, std::string_view sheetName, bool tryGet = false);

/// The sheet of that row class, or else of the first-loaded one that `derives` from it.
const VSheetData* FindSheetHolding(const std::type_info& rowType, bool (*derives)(const VRowData&),
                                   std::string_view sheetName);

template <class Row>
const VSheetData* FindSheetHolding(std::string_view sheetName) {
    const auto derives = [](const VRowData& row) { return dynamic_cast<const Row*>(&row) != nullptr; };
    return FindSheetHolding(typeid(Row), derives, sheetName);
}

template <class Sheet>
const Sheet* GetSheet(std::string_view sheetName = {}, bool tryGet = false) {
    return static_cast<const Sheet*>(FindSheet(typeid(typename Sheet::RowType), sheetName, tryGet));
}

/// `Row` may also be a base of the table's row class, such as `AudioRowBase`.
template <class Row>
const Row* GetRow(int key, std::string_view sheetName = {}) {
    const VSheetData* sheet = FindSheetHolding<Row>(sheetName);
    return sheet ? static_cast<const Row*>(sheet->GetRow(key)) : nullptr;
}

template <class Row>
const Row* GetRowByIndex(int index, std::string_view sheetName = {}, bool tryGet = false) {
    const VSheetData* sheet = FindSheetHolding<Row>(sheetName);
    return sheet ? static_cast<const Row*>(sheet->GetRowByIndex(index, tryGet)) : nullptr;
}

/// The keys that a table has rows of, for checking what a save holds against it: `rows(key)` holds when one of the
/// sheets has a row of that key, and a key of none is not warned of. Empty while the table has no sheet loaded, when
/// nothing can be told.
class KnownRows {
public:
    /// Of the table's first-loaded sheet, quietly when there is none.
    template <class Sheet>
    static KnownRows Of() {
        return KnownRows(GetSheet<Sheet>({}, true));
    }

    /// Null is none.
    explicit KnownRows(const VSheetData* sheet);
    /// Sheets of one table, any of which the saved keys may belong to.
    explicit KnownRows(std::vector<const VSheetData*> sheets);

    bool empty() const { return _sheets.empty(); }
    bool operator()(int key) const;
    /// What a key names, as a warning says it: "row of the Item table".
    std::string what() const;

private:
    std::vector<const VSheetData*> _sheets;
};

}  // namespace Trelix::Tables
