#pragma once

#include "framework/tables/common_tables.h"
#include "framework/tables/v_data.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// The saved count of one item. Only `MItemModule` changes it.
struct MItemData : VData<ItemRowData> {
    int num = 0;

    MItemData() = default;
    explicit MItemData(const ItemRowData& row) : VData(row.key), num(row.initNum) {}

    void Fields(FieldVisitor& field) {
        VData::Fields(field);
        field("_num", num);
    }

    /// The player level and the game stage at least 1, and the level within the Grade table.
    void MendAfterReading(const FieldPath& path);
};

struct MItemDataDict : VDataDict<MItemData> {
    /// Of a save just read: one record to each row of the Item table, the first, each mended.
    void MendAfterReading(const FieldPath& path);
};

}  // namespace Menagerie
