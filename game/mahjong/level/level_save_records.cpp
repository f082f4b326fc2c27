/*
 * Reads, writes and mends two small records of the save: the upgraded booster, and the play counts
 * of the boards. The counts lie in two parallel lists, ids and numbers, so whatever adds to one
 * must keep the other in step.
 */
#include "game/mahjong/level/level_save_records.h"

#include <algorithm>

#include "framework/tables/mahjong_tables.h"
#include "framework/tables/table_lookup.h"
#include "platform/core/fields.h"
#include "platform/core/keep_in_range.h"
#include "platform/core/log.h"

namespace Menagerie {

void MMahjGameEventData::Fields(FieldVisitor& field) {
    field("UpPropAble", UpPropAble);
}

void MMahjGameEventData::MendAfterReading(const FieldPath& path) {
    // Accepts 0 to 3; the shuffle, 4, falls outside and is reset to none like any unknown number.
    if (UpPropAble >= 0 && UpPropAble <= static_cast<int>(MahjPlayGameLogic::EPropType::Firework)) return;
    Log::Warning("{} {} names no booster, and is read as none", FieldPath{&path, "UpPropAble"}.ToString(), UpPropAble);
    CancelUpPropAble();
}

void MMahjongLevelPlayCountRecord::AddOnePlayCount(int rowId) {
    const std::size_t index = IndexOf(rowId);
    // Back in step first, so that a new row's count lands beside its id.
    _rowDataPlayCount.resize(_rowIdRecord.size());
    // The index was taken before the push, so it already points at the new row. With ids {7, 8, 9}
    // and counts {5}, adding 4 first fills up to {5, 0, 0} and ends with {5, 0, 0, 1}.
    if (index == _rowIdRecord.size()) {
        _rowIdRecord.push_back(rowId);
        _rowDataPlayCount.push_back(0);
    }
    _rowDataPlayCount[index] = SaturatingAdd(_rowDataPlayCount[index], 1);
}

int MMahjongLevelPlayCountRecord::GetMahjongLevelRowDataCount(int rowId) const {
    const std::size_t index = IndexOf(rowId);
    // Reading does not repair the lists, so an id without a stored count gives 0.
    return index < std::min(_rowIdRecord.size(), _rowDataPlayCount.size()) ? _rowDataPlayCount[index] : 0;
}

std::size_t MMahjongLevelPlayCountRecord::IndexOf(int rowId) const {
    return std::ranges::find(_rowIdRecord, rowId) - _rowIdRecord.begin();
}

void MMahjongLevelPlayCountRecord::MendAfterReading(const FieldPath& path) {
    const auto levels = Tables::KnownRows::Of<MahjlevelSheetData>();
    // With no known rows to compare with, mending would throw away every count.
    if (levels.empty()) return;
    KeepOnePerKnownKey(FieldPath{&path, "_rowIdRecord"}, levels.what(), _rowIdRecord, _rowDataPlayCount, levels);
}

void MMahjongLevelPlayCountRecord::Fields(FieldVisitor& field) {
    field("_rowIdRecord", _rowIdRecord);
    field("_rowDataPlayCount", _rowDataPlayCount);
    field("PreStageTryNum", PreStageTryNum);
}

}  // namespace Menagerie
