#include "game/foundation/items/m_item_data.h"

#include <limits>

#include "game/foundation/items/e_item.h"
#include "platform/core/keep_in_range.h"

namespace Menagerie {

void MItemData::MendAfterReading(const FieldPath& path) {
    const FieldPath count{&path, "_num"};
    const GradeSheetData* grades = V::SheetData<GradeSheetData>();
    // A player starts at level 1, the second Grade row, and climbs no further than the last.
    if (key() == static_cast<int>(EItem::LEVEL) && grades && grades->rowCount() > 0) {
        KeepInRange(count, num, 1, std::max(1, grades->rowCount() - 1));
    }
    // One past the last level stands for a game that has been won to the end.
    if (key() == static_cast<int>(EItem::GAMESTAGE)) KeepInRange(count, num, 1, std::numeric_limits<int>::max());
}

void MItemDataDict::MendAfterReading(const FieldPath& path) {
    KeepOnePerKnownRow(path, [](MItemData& item, const FieldPath& at) { item.MendAfterReading(at); });
}

}  // namespace Menagerie
