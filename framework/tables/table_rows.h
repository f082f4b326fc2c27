#pragma once

#include <span>

#include "framework/core/v.h"
#include "framework/tables/v_sheet_data.h"

namespace Trelix::V {

/// The rows of a table's first sheet, in order; none, with an error, when it is missing.
template <class Row>
std::span<const Row> Rows() {
    const VSheet<Row>* sheet = SheetData<VSheet<Row>>();
    return sheet ? std::span<const Row>(sheet->rows()) : std::span<const Row>();
}

}  // namespace Trelix::V
