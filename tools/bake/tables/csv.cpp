/*
 * Reads comma-separated text in a single pass from front to back. The reader keeps the unread rest
 * and the current line number, and its small `Take` functions are what shorten the rest. Each cell
 * is first cut out and freed of its quotes, and only then are its backslash escapes resolved. The
 * first fault throws, so a caller gets either every line or none.
 */
#include "tools/bake/tables/csv.h"

#include <algorithm>

#include <fmt/format.h>

namespace Bake {
namespace {

class CsvReader {
public:
    // A leading UTF-8 byte order mark would otherwise become part of the first cell.
    CsvReader(std::string_view text, const std::string& file) : _rest(text), _where{file, 1} { Take("\xEF\xBB\xBF"); }

    std::vector<CsvLine> ReadAll() {
        std::vector<CsvLine> lines;
        while (!_rest.empty()) {
            // Only an unquoted "#" at the start of a line counts. The line's end is left for
            // `TakeLineEnd`, which also counts the line.
            if (Take("#")) TakeUntil("\n");
            if (!TakeLineEnd()) lines.push_back(ReadLine());
        }
        return lines;
    }

private:
    CsvLine ReadLine() {
        CsvLine line{_where, {}};
        do {
            // Kept because `ReadQuoted` moves `_where` past the line breaks inside the cell.
            const Location start = _where;
            const std::string cell = Take("\"") ? ReadQuoted() : std::string(TakeUntil(",\r\n"));
            line.cells.push_back(Unescape(cell, start));
        } while (Take(","));

        if (!TakeLineEnd()) throw ContentError(_where, "a cell goes on after its closing quote");
        return line;
    }

    /// "\n" is a line break and "\\" a backslash; any other backslash is a fault at its line.
    static std::string Unescape(std::string_view cell, Location where) {
        std::string text;
        for (size_t at = 0; at < cell.size(); ++at) {
            if (cell[at] != '\\') {
                text += cell[at];
                continue;
            }
            const char next = at + 1 < cell.size() ? cell[at + 1] : '\0';
            if (next != 'n' && next != '\\') {
                where.line += static_cast<int>(std::count(cell.begin(), cell.begin() + static_cast<long>(at), '\n'));
                throw ContentError(where, next == '\0'
                                              ? std::string("a cell ends in a backslash")
                                              : fmt::format("\\{} is not an escape; write \\\\ for a backslash", next));
            }
            text += next == 'n' ? '\n' : '\\';
            // Skips the second character, so that the second backslash of a pair does not begin a
            // new escape.
            ++at;
        }
        return text;
    }

    std::string ReadQuoted() {
        std::string cell;
        while (true) {
            // The opening quote is already taken. Two quotes in a row add one to the cell and the
            // loop goes on; a single one ends it.
            cell += TakeUntil("\"");
            if (!Take("\"")) throw ContentError(_where, "a quote is never closed");
            if (!Take("\"")) break;
            cell += '"';
        }
        // Counted only after the loop, so the error for an unclosed quote names the line where the
        // cell began.
        _where.line += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    bool Take(std::string_view expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(expected.size());
        return true;
    }

    std::string_view TakeUntil(std::string_view stops) {
        const std::string_view taken = _rest.substr(0, _rest.find_first_of(stops));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    bool TakeLineEnd() {
        // The end of the text counts as a line end, so the last line needs no break.
        if (!_rest.empty() && !Take("\r\n") && !Take("\n")) return false;
        ++_where.line;
        return true;
    }

    std::string_view _rest;
    Location _where;
};

}  // namespace

std::vector<CsvLine> ReadCsv(std::string_view text, const std::string& file) {
    return CsvReader(text, file).ReadAll();
}

}  // namespace Bake
