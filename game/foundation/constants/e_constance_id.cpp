/*
 * Looks up a row by the number of its enum value and leaves any fallback to the caller.
 */
#include "game/foundation/constants/e_constance_id.h"

#include "framework/core/v.h"
#include "framework/tables/common_tables.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

std::optional<int> ConstanceValue(EConstanceID id) {
    const ConstanceRowData* row = V::RowData<ConstanceRowData>(static_cast<int>(id));
    // `front` needs at least one value, so an empty row counts as a missing one.
    if (!row || row->value.empty()) return std::nullopt;
    return row->value.front();
}

}  // namespace Menagerie
