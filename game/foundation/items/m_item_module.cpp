/*
 * Reads and changes the counts in the archive's item records, looking the record up by its enum
 * value on each call. DoStart has to add the records first, because a change to an item without
 * one is dropped and its count reads as 0. Changes go through ModifyItemNum, which updates the
 * record before raising the event, so a listener that reads the count sees the new one. Experience
 * branches off there, since one gain can bring several levels.
 */
#include "game/foundation/items/m_item_module.h"

#include "game/foundation/items/m_item_data.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/progression/daily_tasks/m_daily_task_module.h"
#include "game/services/statistics/m_statistics_module.h"

namespace Menagerie {
namespace {

MItemData* RecordOf(EItem item) {
    return M::Archive().itemDict().GetData(static_cast<int>(item)).get();
}

}  // namespace

MItemModule& M::ItemModule() {
    return V::RequiredModule<MItemModule>();
}

void MItemModule::DoStart() {
    const ItemSheetData* sheet = V::SheetData<ItemSheetData>();
    if (!sheet) return;

    MItemDataDict& records = M::Archive().itemDict();
    for (const ItemRowData& row : sheet->rows()) {
        // Saved counts are left alone; a row that is new to the save starts from its initial
        // number.
        if (!records.HasData(row.key)) records.AddData(std::make_shared<MItemData>(row));
    }
    // Comes after the loop, which makes sure that both records exist. The shown level is set equal
    // to the level, with no event.
    ModifyItemNum(EItem::SHOW_LEVEL, GetLevel(), true);
}

int MItemModule::GetItemNum(EItem item) const {
    const MItemData* record = RecordOf(item);
    return record ? record->num : 0;
}

void MItemModule::ModifyItemNum(EItem item, int value, bool isInit) {
    MItemData* record = RecordOf(item);
    if (value == 0 || !record) return;
    if (isInit) {
        record->num = value;
        return;
    }

    const int oldCount = record->num;
    record->num = SaturatingAdd(oldCount, value);
    if (item == EItem::CURRENT_EXP) {
        // Experience raises its own events, because levelling up takes part of the new count away
        // again.
        GainExperience(*record, oldCount);
    } else {
        onItemChange.Raise(item, oldCount, record->num);
    }
}

void MItemModule::ModifyItemNumWithEResourceStatisticsServer(EItem item, int delta, EResourcePointKey reason,
                                                             int parameter) {
    if (delta == 0) return;
    ModifyItemNum(item, delta);
    MStatisticsModule::ModuleInstance().SendResourceData(reason, parameter, item, delta);
}

void MItemModule::CostGoldForBuilding(EItem item, int delta, EResourcePointKey reason, int parameter) {
    if (item != EItem::GOLD) return;
    ModifyItemNumWithEResourceStatisticsServer(item, delta, reason, parameter);
    // Spending is a negative delta. A free building, with a delta of 0, changes no count and sends
    // no statistics but still advances the task; a positive delta does not.
    if (delta <= 0) M::DailyTaskModule().ModifyDailyTaskProgress(MDailyTaskTypeEnum::build, 1);
}

const ItemRowData* MItemModule::RowOf(EItem item) {
    return V::RowData<ItemRowData>(static_cast<int>(item));
}

const GradeRowData* MItemModule::gradeRow() const {
    const GradeSheetData* grades = V::SheetData<GradeSheetData>();
    if (!grades || grades->rows().empty()) return nullptr;
    // The level is the row index. With 10 rows, level 12 reads row 9 and level -1 reads row 0.
    return &grades->rows()[std::clamp(GetLevel(), 0, grades->rowCount() - 1)];
}

void MItemModule::GainExperience(MItemData& experience, int oldCount) {
    const GradeSheetData* grades = V::SheetData<GradeSheetData>();
    MItemData* level = RecordOf(EItem::LEVEL);
    const auto isLevelComplete = [&] {
        // The last row has no level after it, so there experience just piles up. gradeRow()
        // follows the level record, so each check in the loop below uses the price of the level
        // just reached.
        return grades && level && level->num < grades->rowCount() - 1 && level->num >= 0 &&
               experience.num >= gradeRow()->exps;
    };

    if (!isLevelComplete()) {
        onItemChange.Raise(EItem::CURRENT_EXP, oldCount, experience.num);
        return;
    }
    // If level 1 costs 100 and level 2 costs 150, 280 experience drops to 180 at level 2 and then
    // to 30 at level 3. Both records are updated before either event, so listeners see a matching
    // pair. Each experience event repeats the old count from before the gain.
    while (isLevelComplete()) {
        experience.num -= gradeRow()->exps;
        const int reached = ++level->num;
        onItemChange.Raise(EItem::CURRENT_EXP, oldCount, experience.num);
        onItemChange.Raise(EItem::LEVEL, reached - 1, reached);
    }
}

}  // namespace Menagerie
