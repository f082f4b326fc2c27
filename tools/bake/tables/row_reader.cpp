/*
 * Turns lines of text cells into baked rows, using the row types' own `Fields` as the one
 * description of a table. Visiting an empty row with `ColumnLister` gives the column names, and
 * visiting a row with `CellReader` fills it, so both follow the same order. Each cell is tested
 * for its form before it is parsed.
 */
#include "tools/bake/tables/row_reader.h"

#include "framework/tables/all_tables.h"
#include "framework/tables/cell_parsers.h"
#include "framework/tables/sheet_format.h"

namespace Bake {
namespace {

namespace Cells = Trelix::CellParsers;
namespace Text = Platform::Text;

constexpr std::string_view kOuterSeparator = ";";
constexpr std::string_view kInnerSeparator = ",";

/// The parsers turn what they cannot read into a default without a word, which would hide every slip of the pen.
template <class T>
bool IsWellFormed(std::string_view cell, std::string_view separator1, std::string_view separator2 = {}) {
    // An empty cell suits any type and gets the parser's default; `CellReader` makes the exception
    // for the key.
    if (cell.empty()) return true;

    if constexpr (std::same_as<T, std::string>) {
        return true;
    } else if constexpr (std::same_as<T, bool>) {
        // Must come before the integers, since bool is an integral type too and would then accept
        // other numbers.
        return cell == "0" || cell == "1";
    } else if constexpr (std::same_as<T, float>) {
        return Text::ParseFloat(cell).has_value();
    } else if constexpr (std::integral<T>) {
        const std::optional<int> number = Text::ParseInt(cell);
        // A number that the narrower field cannot hold would be cut down: 300 does not fit eight
        // bits.
        return number && std::in_range<T>(*number);
    } else if constexpr (requires { T::length(); }) {
        // A vector must have all its parts: with a length of 3, "1;2;3" passes and "1;2" does not.
        return std::ssize(Cells::Split(cell, separator1)) == T::length() &&
               IsWellFormed<std::vector<float>>(cell, separator1);
    } else if constexpr (requires(T wrapper) { wrapper.list; }) {
        return IsWellFormed<decltype(T::list)>(cell, separator1);
    } else {
        // Each piece is tested with the inner separator as its outer one. For a list of integer
        // lists, "1,2;3,4" is split into "1,2" and "3,4", and each of these at its comma.
        return std::ranges::all_of(Cells::Split(cell, separator1), [separator2](std::string_view piece) {
            return IsWellFormed<typename T::value_type>(piece, separator2);
        });
    }
}

/// Visits a row's fields, giving each the next cell of the line.
class CellReader {
public:
    explicit CellReader(const CsvLine& line) : _line(line) {}

    template <class T>
    void operator()(std::string_view column, T& value) {
        // The index is not checked here, so the line must have as many cells as the row has
        // fields; `ReadRows` makes sure of that.
        const std::string& cell = _line.cells[_next++];
        if (!IsWellFormed<T>(cell, kOuterSeparator, kInnerSeparator) || (column == "key" && cell.empty())) {
            throw ContentError(_line.where, fmt::format("\"{}\" does not suit the column {}", cell, column));
        }
        value = Cells::Get<T>(cell, kOuterSeparator, kInnerSeparator);
    }

private:
    const CsvLine& _line;
    size_t _next = 0;
};

struct ColumnLister {
    std::vector<std::string> columns;

    void operator()(std::string_view column, const auto&) { columns.emplace_back(column); }
};

template <class Row>
Platform::Json ReadRow(const CsvLine& line) {
    Row row;
    CellReader reader(line);
    row.Fields(reader);
    return Platform::ToJson(row);
}

std::vector<TableKind> ListTableKinds() {
    std::vector<TableKind> kinds;
    Trelix::AllTables::ForEach([&kinds]<class Row>() {
        ColumnLister lister;
        Row().Fields(lister);
        kinds.push_back({Row::kTable, std::move(lister.columns), ReadRow<Row>});
    });
    return kinds;
}

}  // namespace

const TableKind* FindTableKind(std::string_view name) {
    // Built on the first call and never changed afterwards, so the pointers handed out stay valid
    // while the program runs.
    static const std::vector<TableKind> kinds = ListTableKinds();
    const auto found = std::ranges::find_if(
        kinds, [name](const TableKind& kind) { return Text::EqualsIgnoringCase(kind.name, name); });
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace Bake
