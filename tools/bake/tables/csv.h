#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/source/value.h"

namespace Bake {

struct CsvLine {
    Location where;
    std::vector<std::string> cells;
};

/// Cuts a text into lines of cells. A cell in double quotes may hold commas, line breaks and doubled quotes, and "\n"
/// in any cell is a line break and "\\" a backslash; any other backslash is a fault. Blank lines and those that begin
/// with "#" are left out. Throws `ContentError`.
std::vector<CsvLine> ReadCsv(std::string_view text, const std::string& file);

}  // namespace Bake
