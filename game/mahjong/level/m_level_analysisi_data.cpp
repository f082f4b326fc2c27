/*
 * Counts the boosters used in one try at a level and sends them, with the level's numbers and its
 * outcome, as a single statistics event. The map holds its four keys from construction, and adding
 * a use looks a key up without creating one. Send reads the fields as they stand at that moment,
 * so they must be filled in before it is called.
 */
#include "game/mahjong/level/m_level_analysisi_data.h"

#include "game/services/statistics/m_statistics_module.h"

namespace Menagerie::MahjPlayGameLogic {

void MLevelAnalysisiData::AddUseItem(EItem item, int count) {
    // A use of 2 on a booster that stands at 1 leaves 3; an item without a key is dropped.
    if (const auto uses = useItemCountDict.find(item); uses != useItemCountDict.end()) uses->second += count;
}

int MLevelAnalysisiData::GetItemCount(EItem item) const {
    const auto uses = useItemCountDict.find(item);
    return uses != useItemCountDict.end() ? uses->second : 0;
}

void MLevelAnalysisiData::Send() const {
    // The level time is cut, not rounded: 61.9 seconds are sent as 61.
    MStatisticsModule::ModuleInstance().SendBalanceEvent({.level_id = level_id,
                                                          .level_num = level_num,
                                                          .entry_num = entry_num,
                                                          .level_time = LevelTime(),
                                                          .win_lost = win_lost,
                                                          .item_use_hint = GetItemCount(EItem::HINT_FUN),
                                                          .item_use_shuffle = GetItemCount(EItem::SHUFFLE_FUN),
                                                          .item_use_firework = GetItemCount(EItem::FIREWORK_FUN),
                                                          .item_use_clean = GetItemCount(EItem::CLEAN_FUN),
                                                          .result = result});
}

}  // namespace Menagerie::MahjPlayGameLogic
