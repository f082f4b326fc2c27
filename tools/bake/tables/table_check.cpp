/*
 * Implements the small language in which table checks are written, and the registry that holds
 * them. A `Table` is a selection of rows, and indexing it gives a `Column` of cells that remember
 * their rows. Selecting methods return a new, narrower column; testing methods report each bad
 * cell at its row's place and return the column they were called on, so tests can be chained.
 * References are resolved through the catalog, so the assets they name must be there before a
 * check runs.
 */
#include "tools/bake/tables/table_check.h"

#include <map>
#include <set>

#include "framework/tables/v_sheet_data.h"
#include "platform/core/text.h"
#include "tools/bake/catalog.h"

namespace Bake {
namespace {

using Platform::Json;

std::multimap<std::string, TableCheck::Check, std::less<>>& AllChecks() {
    // Being local, it is built by whichever static `TableCheck` registers first, so the order in
    // which source files are initialised does not matter. The transparent comparison allows lookup
    // by string_view.
    static std::multimap<std::string, TableCheck::Check, std::less<>> checks;
    return checks;
}

/// An inner list is an object around its "list".
const Json& Unwrapped(const Json& value) {
    return value.isObject() ? value["list"] : value;
}

void CollectValues(const Json& value, std::vector<Json>& values) {
    // Lists within lists are flattened to any depth: [[1, 2], [3]] gives 1, 2, 3, and an empty
    // list gives nothing.
    if (!Unwrapped(value).isArray()) return values.push_back(value);
    for (const Json& element : Unwrapped(value).AsArray()) CollectValues(element, values);
}

/// Over all sheets of the table.
std::set<int> KeysOf(std::string_view table, Catalog& catalog) {
    const std::string single = "@tables/" + Platform::Text::ToLower(table);
    std::set<int> keys;
    for (const std::string& id : catalog.List("tables")) {
        // The slash keeps "item" from also matching a table whose name is "item" with more letters
        // after it.
        if (id != single && !id.starts_with(single + "/")) continue;
        const auto sheet = std::dynamic_pointer_cast<Trelix::VSheetData>(catalog.Find(id));
        // An asset that is missing or of another type gives a null pointer, which ends the loop at
        // once.
        for (int i = 0; sheet && i < sheet->rowCount(); ++i) keys.insert(sheet->GetRowByIndex(i)->key);
    }
    return keys;
}

}  // namespace

// Choosing cells.

Column Column::With(std::vector<Cell> cells) const {
    Column column(*_catalog, _source, _name);
    column._cells = std::move(cells);
    return column;
}

Column Column::At(size_t index) const {
    std::vector<Cell> cells;
    for (const Cell& cell : _cells) {
        // Shorter lists are dropped without a report, so a rule that needs the value must also
        // demand the length.
        if (index < cell.value.size()) cells.push_back({cell.row, Unwrapped(cell.value[index])});
    }
    return With(std::move(cells));
}

Column Column::OfEach(size_t index) const {
    // For [[10001, 5], [10002, 3]] the index 0 gives 10001 and 10002.
    return InnerLists().At(index);
}

Column Column::InnerLists() const {
    std::vector<Cell> cells;
    for (const Cell& cell : _cells) {
        for (const Json& inner : cell.value.AsArray()) cells.push_back({cell.row, Unwrapped(inner)});
    }
    return With(std::move(cells));
}

Column Column::Flattened() const {
    std::vector<Cell> cells;
    for (const Cell& cell : _cells) {
        std::vector<Json> values;
        CollectValues(cell.value, values);
        for (Json& value : values) cells.push_back({cell.row, std::move(value)});
    }
    return With(std::move(cells));
}

Column Column::IfSet() const {
    Column column = Flattened();
    std::erase_if(column._cells, [](const Cell& cell) {
        // Empty strings and numbers below 1 count as unset: of [0, 10001, -1] only 10001 is left.
        return cell.value.isString() ? cell.value.AsString().empty() : cell.value.AsDouble() < 1;
    });
    return column;
}

Column Column::After(std::string_view prefixColumn) const {
    Column column = Flattened();
    // "a/" in the prefix column and "b" here become "a/b"; both must be strings.
    for (Cell& cell : column._cells) cell.value = cell.row->cells[prefixColumn].AsString() + cell.value.AsString();
    return column;
}

// Checking them.

const Column& Column::EachWhole(std::string_view complaint, const std::function<bool(const Json&)>& isSound) const {
    // Gets cells as they stand, so a test can see a whole list and its length; `Each` tests the
    // single values instead.
    for (const Cell& cell : _cells) {
        if (!isSound(cell.value))
            _catalog->Report(cell.row->where, fmt::format("{} {} {}", _name, cell.value.Dump(), complaint));
    }
    return *this;
}

const Column& Column::Each(std::string_view complaint, const std::function<bool(const Json&)>& isSound) const {
    // The flattened column is a temporary, so its result must not be returned. Returning this one
    // also keeps the lists whole for a following `At` or `OfEach`.
    Flattened().EachWhole(complaint, isSound);
    return *this;
}

const Column& Column::NamesRow(std::string_view table) const {
    const std::set<int> keys = KeysOf(table, *_catalog);
    // When the other table has no rows at all, every reference passes.
    return Each(fmt::format("is no row of {}", table),
                [&](const Json& value) { return keys.empty() || keys.contains(static_cast<int>(value.AsDouble())); });
}

const Column& Column::NamesSprite(std::string_view atlas) const {
    return Each(fmt::format("is no sprite of {}", atlas), [&](const Json& value) {
        return !value.AsString().empty() && _catalog->Find(fmt::format("@{}#{}", atlas, value.AsString()));
    });
}

const Column& Column::NamesAsset() const {
    return Each("is no asset", [this](const Json& value) { return _catalog->Find(value.AsString()) != nullptr; });
}

const Column& Column::AtLeast(double lowest) const {
    return Each(fmt::format("is below {}", lowest), [=](const Json& value) { return value.AsDouble() >= lowest; });
}

const Column& Column::Between(double lowest, double highest) const {
    const std::string complaint =
        lowest == highest ? fmt::format("must be {}", lowest) : fmt::format("is not from {} to {}", lowest, highest);
    return Each(complaint,
                [=](const Json& value) { return value.AsDouble() >= lowest && value.AsDouble() <= highest; });
}

const Column& Column::IsUnique() const {
    std::set<std::string> seen;
    // The set spans all cells, so a repeat within one list counts too. The first occurrence passes
    // and each later one is reported.
    return Each("is there twice", [&seen](const Json& value) { return seen.insert(value.Dump()).second; });
}

const Column& Column::Covers(int first, int last) const {
    std::set<int> present;
    for (const Cell& cell : Flattened()._cells) present.insert(cell.value.AsInt());
    for (int wanted = first; wanted <= last; ++wanted) {
        // No single row is to blame for a missing value, so the report names the table's source.
        if (!present.contains(wanted))
            _catalog->Report(_source, fmt::format("the code needs a row with {} {}", _name, wanted));
    }
    return *this;
}

const Column& Column::HasLength(size_t length) const {
    return EachWhole(fmt::format("must have {} values", length),
                     [=](const Json& list) { return list.size() == length; });
}

const Column& Column::HasLengthOfAtLeast(size_t length) const {
    return EachWhole(fmt::format("must have at least {} values", length),
                     [=](const Json& list) { return list.size() >= length; });
}

const Column& Column::HoldsPairs() const {
    // Tests the inner lists but returns the outer column, so that `OfEach` can follow.
    InnerLists().HasLength(2);
    return *this;
}

// Tables.

Column Table::operator[](std::string_view name) const {
    Column column(_catalog, _source, std::string(name));
    for (const TableRow* row : _rows) {
        const Json* value = row->cells.Find(name);
        // A misspelt column is a mistake in the check, not in the content, so it throws. With no
        // rows selected the name is never looked up.
        if (!value)
            throw ContentError(_source, fmt::format("a check asks for the column \"{}\", which does not exist", name));
        column._cells.push_back({row, *value});
    }
    return column;
}

Table Table::Filtered(const std::function<bool(const TableRow&)>& test) const {
    // Copies only the row pointers, leaving the rows and the original selection as they were.
    Table table = *this;
    std::erase_if(table._rows, [&test](const TableRow* row) { return !test(*row); });
    return table;
}

Table Table::Only(std::initializer_list<int> keys) const {
    // The captured list still refers to the caller's array, so the test has to run before this
    // returns, as it does in `Filtered`.
    return Filtered([keys](const TableRow& row) { return std::ranges::count(keys, row.key()) > 0; });
}

void Table::KeysCountFrom(int first) const {
    int expected = first;
    for (const TableRow* row : _rows) {
        if (row->key() != expected) Report(*row, fmt::format("stands where {} should", expected));
        // Counting goes on from the key found, so one gap gives one report: for 10001, 10003,
        // 10004 only 10003 is out of place.
        expected = row->key() + 1;
    }
}

void Table::Require(bool isSound, std::string_view complaint) const {
    if (!isSound) _catalog.Report(_source, std::string(complaint));
}

void Table::Report(const TableRow& row, std::string_view complaint) const {
    _catalog.Report(row.where, fmt::format("row {} {}", row.key(), complaint));
}

TableCheck::TableCheck(std::string table, Check check) {
    AllChecks().emplace(std::move(table), std::move(check));
}

void TableCheck::RunAll(std::string_view tableName, const Table& table) {
    // The match is exact, letter case included, so a check must be registered under the very name
    // the row type gives. Several checks for one table run in the order they were registered.
    const auto [first, last] = AllChecks().equal_range(tableName);
    for (auto check = first; check != last; ++check) check->second(table);
}

}  // namespace Bake
