#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/tables/sheet_format.h"
#include "tools/bake/source/value.h"

namespace Bake {

class Catalog;

/// One row of a source, parsed: an object of its columns.
struct TableRow {
    Location where;
    Platform::Json cells;

    int key() const { return cells["key"].AsInt(); }
};

/// The cells of one column. Each check reports the rows that fail it and returns the column, for the next check. One
/// that looks at single values looks at every value of a list.
class Column {
public:
    /// Only the element at that index of each list; on a list of lists, `OfEach` is that element of each inner list.
    Column At(size_t index) const;
    Column OfEach(size_t index) const;
    /// Without empty texts and numbers below 1, which stand for "none".
    Column IfSet() const;
    /// With the same row's text of another column in front.
    Column After(std::string_view prefixColumn) const;

    const Column& NamesText() const { return NamesRow("Text"); }
    /// Passes while that table has no rows.
    const Column& NamesRow(std::string_view table) const;
    const Column& NamesSprite(std::string_view atlas) const;
    /// By short path or as "@kind/name".
    const Column& NamesAsset() const;

    const Column& Is(double value) const { return Between(value, value); }
    const Column& AtLeast(double lowest) const;
    const Column& Between(double lowest, double highest) const;
    /// No two values are the same.
    const Column& IsUnique() const;
    /// Each of these values is there, in some row.
    const Column& Covers(int first, int last) const;

    const Column& HasLength(size_t length) const;
    const Column& HasLengthOfAtLeast(size_t length) const;
    /// In a list of lists, every inner list has two values.
    const Column& HoldsPairs() const;

    /// Any other rule for single values. A failure reads: column, value, `complaint`.
    const Column& Each(std::string_view complaint, const std::function<bool(const Platform::Json&)>& isSound) const;

private:
    friend class Table;

    struct Cell {
        const TableRow* row;
        Platform::Json value;
    };

    Column(Catalog& catalog, Location source, std::string name)
        : _catalog(&catalog), _source(std::move(source)), _name(std::move(name)) {}

    Column With(std::vector<Cell> cells) const;
    /// One cell for each single value.
    Column Flattened() const;
    /// One cell for each inner list.
    Column InnerLists() const;
    const Column& EachWhole(std::string_view complaint,
                            const std::function<bool(const Platform::Json&)>& isSound) const;

    Catalog* _catalog;
    Location _source;
    std::string _name;
    std::vector<Cell> _cells;
};

/// The rows of one sheet, or some of them, as a `TableCheck` sees them.
class Table {
public:
    Table(Catalog& catalog, Location source, std::vector<const TableRow*> rows)
        : _catalog(catalog), _source(std::move(source)), _rows(std::move(rows)) {}

    /// Throws for a column that the table does not have.
    Column operator[](std::string_view column) const;
    /// The rows with these keys, or those that pass a test.
    Table Only(std::initializer_list<int> keys) const;
    template <class Row>
    Table Where(const std::function<bool(const Row&)>& test) const {
        return Filtered([&test](const TableRow& row) { return test(Typed<Row>(row)); });
    }

    void HasKey(int key) const { HasKeys(key, key); }
    void HasKeys(int first, int last) const { (*this)["key"].Covers(first, last); }
    /// The keys count up from that one in the order of the rows, without gaps.
    void KeysCountFrom(int first) const;

    /// Any other rule for a row: `table.Each<GradeRowData>("must …", [](const auto& row) { return …; })`.
    template <class Row>
    void Each(std::string_view complaint, const std::function<bool(const Row&)>& isSound) const {
        for (const TableRow* row : _rows) {
            if (!isSound(Typed<Row>(*row))) Report(*row, complaint);
        }
    }
    /// A rule for the sheet as a whole.
    void Require(bool isSound, std::string_view complaint) const;

    const std::vector<const TableRow*>& rows() const { return _rows; }
    /// The rows as their class reads them, in order.
    template <class Row>
    std::vector<Row> RowsAs() const {
        std::vector<Row> rows;
        for (const TableRow* row : _rows) rows.push_back(Typed<Row>(*row));
        return rows;
    }
    Catalog& catalog() const { return _catalog; }

private:
    template <class Row>
    static Row Typed(const TableRow& source) {
        Row row;
        Platform::FromJson(source.cells, row);
        return row;
    }

    Table Filtered(const std::function<bool(const TableRow&)>& test) const;
    void Report(const TableRow& row, std::string_view complaint) const;

    Catalog& _catalog;
    Location _source;
    std::vector<const TableRow*> _rows;
};

/// What the code expects of a table, checked for each of its sheets that has rows once everything is baked. A table may
/// have any number of these:
///
///     const TableCheck kGrade("Grade", [](const Table& table) { table["title"].NamesText(); });
struct TableCheck {
    using Check = std::function<void(const Table&)>;

    TableCheck(std::string table, Check check);

    static void RunAll(std::string_view tableName, const Table& table);
};

}  // namespace Bake
