/*
 * Keeps the loaded sheets grouped by row class and finds them by C++ type and sheet name. Register
 * files a sheet under the dynamic type of its blank row, Unregister takes it out, and both find
 * functions read the same Registry, obtained from Runtime. The registry shares ownership of the
 * sheets but hands out raw pointers, which are valid only while something still owns the sheet.
 * KnownRows uses such pointers to test whether a key exists.
 */
#include "framework/tables/table_lookup.h"

#include <algorithm>
#include <typeindex>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Trelix::Tables {
namespace {

/// The loaded sheets of one row class, in load order.
struct Table {
    // Borrowed, and used only for its dynamic type: by typeid in FindExact and by the derives test
    // in FindSheetHolding.
    const VRowData* blankRow = nullptr;
    std::string typeName;
    std::vector<std::shared_ptr<const VSheetData>> sheets;

    const VSheetData* FindNamed(std::string_view name) const {
        const auto found = std::ranges::find_if(sheets, [name](const auto& sheet) { return sheet->name() == name; });
        return found == sheets.end() ? nullptr : found->get();
    }

    // An empty name means the earliest loaded sheet that is still present: with A and B loaded it
    // gives A, and B once A is unregistered. tryGet only silences the error for a name that is not
    // found.
    const VSheetData* Choose(std::string_view name, bool tryGet) const {
        if (name.empty()) return sheets.empty() ? nullptr : sheets.front().get();
        const VSheetData* sheet = FindNamed(name);
        if (!sheet && !tryGet) Log::Error("无法获取 {} 类型的数据表 {}", typeName, name);
        return sheet;
    }
};

struct Registry {
    /// In order of first load. A table stays when its sheets are gone.
    std::vector<std::unique_ptr<Table>> tables;
    /// Each row class, and each base that has been asked for.
    std::unordered_map<std::type_index, Table*> byRowType;

    Table* Find(const std::type_info& rowType) const {
        const auto found = byRowType.find(rowType);
        return found == byRowType.end() ? nullptr : found->second;
    }

    // Find may return a derived class's table for a base that was asked for earlier; this accepts
    // only a table whose rows are exactly rowType. Register relies on it so as not to file a sheet
    // under another class's table.
    Table* FindExact(const std::type_info& rowType) const {
        Table* table = Find(rowType);
        return table && typeid(*table->blankRow) == rowType ? table : nullptr;
    }
};

}  // namespace

void Register(std::shared_ptr<const VSheetData> sheet) {
    Registry& registry = Runtime::Get<Registry>();
    const VRowData& blankRow = sheet->blankRow();
    Table* table = registry.FindExact(typeid(blankRow));
    if (!table) {
        // The table lives behind a unique_ptr, so the raw pointers in byRowType stay valid when
        // the vector grows.
        table = registry.tables.emplace_back(std::make_unique<Table>(Table{&blankRow, sheet->typeName(), {}})).get();
        registry.byRowType[typeid(blankRow)] = table;
    }

    // The first sheet of a name wins and a later one is not stored, which keeps names unique
    // within a table and FindNamed unambiguous.
    if (table->FindNamed(sheet->name())) {
        Log::Error("{} 数据表重名 {}", table->typeName, sheet->path());
        return;
    }
    table->sheets.push_back(std::move(sheet));
}

void Unregister(const VSheetData& sheet) {
    const VRowData& blankRow = sheet.blankRow();
    if (Table* table = Runtime::Get<Registry>().FindExact(typeid(blankRow))) {
        // Compares addresses, not names, so unregistering a sheet that was refused as a duplicate
        // leaves the stored one in place.
        std::erase_if(table->sheets, [&sheet](const auto& each) { return each.get() == &sheet; });
    }
}

const VSheetData* FindSheet(const std::type_info& rowType, std::string_view sheetName, bool tryGet) {
    const Table* table = Runtime::Get<Registry>().FindExact(rowType);
    // A row class without a table gives null with no log entry, whatever tryGet says.
    return table ? table->Choose(sheetName, tryGet) : nullptr;
}

// Type ids cannot tell whether one class derives from another, so the caller supplies derives to
// test a blank row. Asked for TextRowBase, the scan finds the table of TextRowData.
const VSheetData* FindSheetHolding(const std::type_info& rowType, bool (*derives)(const VRowData&),
                                   std::string_view sheetName) {
    Registry& registry = Runtime::Get<Registry>();
    if (const Table* table = registry.Find(rowType)) return table->Choose(sheetName, false);

    for (const auto& table : registry.tables) {
        if (!derives(*table->blankRow)) continue;
        // Remembers the answer, so the first matching table in load order keeps serving this base
        // even if another match is loaded later. A failed search is not remembered and can succeed
        // after the next load.
        registry.byRowType[rowType] = table.get();
        return table->Choose(sheetName, false);
    }
    return nullptr;
}

KnownRows::KnownRows(const VSheetData* sheet) {
    if (sheet) _sheets.push_back(sheet);
}

KnownRows::KnownRows(std::vector<const VSheetData*> sheets) : _sheets(std::move(sheets)) {
    // Null entries, such as failed lookups, are dropped here, so the other methods can dereference
    // without a check.
    std::erase(_sheets, nullptr);
}

// One sheet holding the key is enough; with no sheets the answer is false for every key.
bool KnownRows::operator()(int key) const {
    return std::ranges::any_of(_sheets, [key](const VSheetData* sheet) { return sheet->GetRow(key, true) != nullptr; });
}

// Names the table of the first sheet only, so sheets from different tables would be described by
// that one.
std::string KnownRows::what() const {
    return _sheets.empty() ? std::string("row") : fmt::format("row of the {} table", _sheets.front()->table());
}

}  // namespace Trelix::Tables
