#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "tools/bake/tables/csv.h"

namespace Bake {

/// What the baker knows of one table.
struct TableKind {
    std::string_view name;
    std::vector<std::string> columns;
    /// The baked form of a line that has one cell for each column. Throws `ContentError` for a cell of the wrong form.
    Platform::Json (*readRow)(const CsvLine& line);
};

/// By name, in any letter case; null when there is no such table.
const TableKind* FindTableKind(std::string_view name);

}  // namespace Bake
