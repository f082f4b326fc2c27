/*
 * Names the piggy bank's saved fields to a visitor, and checks the balance against the tier table
 * after reading.
 */
#include "game/shop/piggy/m_deposit_box_data.h"

#include "framework/tables/shop_tables.h"
#include "framework/tables/table_rows.h"
#include "platform/core/fields.h"
#include "platform/core/keep_in_range.h"

namespace Menagerie {

void MDepositBoxData::Fields(FieldVisitor& field) {
    field("DepositDolar", DepositDolar);
    field("BeginTime", BeginTime);
    field("SortIndex", SortIndex);
    field("Poped", Poped);
}

void MDepositBoxData::MendAfterReading(const FieldPath& path) {
    const auto tiers = V::Rows<DepositboxRowData>();
    // The maximum of an empty range is undefined, so without tiers the balance is left alone.
    if (tiers.empty()) return;
    const auto most = std::ranges::max(tiers, {}, &DepositboxRowData::maxValue).maxValue;
    KeepInRange(FieldPath{&path, "DepositDolar"}, DepositDolar, 0, std::max(0, most));
}

}  // namespace Menagerie
