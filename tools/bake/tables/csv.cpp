#include "tools/bake/tables/csv.h"

#include <algorithm>

#include "platform/core/text.h"

namespace Bake {
namespace {

class CsvReader {
public:
    CsvReader(std::string_view text, const std::string& file) : _rest(text), _where{file, 1} { Take("\xEF\xBB\xBF"); }

    std::vector<CsvLine> ReadAll() {
        std::vector<CsvLine> lines;
        while (!_rest.empty()) {
            if (Take("#")) TakeUntil("\n");
            if (!TakeLineEnd()) lines.push_back(ReadLine());
        }
        return lines;
    }

private:
    CsvLine ReadLine() {
        CsvLine line{_where, {}};
        do {
            const std::string cell = Take("\"") ? ReadQuoted() : std::string(TakeUntil(",\r\n"));
            line.cells.push_back(Platform::Text::Replace(cell, "\\n", "\n"));
        } while (Take(","));

        if (!TakeLineEnd()) throw ContentError(_where, "a cell goes on after its closing quote");
        return line;
    }

    std::string ReadQuoted() {
        std::string cell;
        while (true) {
            cell += TakeUntil("\"");
            if (!Take("\"")) throw ContentError(_where, "a quote is never closed");
            if (!Take("\"")) break;
            cell += '"';
        }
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
