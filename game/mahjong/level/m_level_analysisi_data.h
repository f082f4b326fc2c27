#pragma once

#include <map>

#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"

namespace Menagerie::MahjPlayGameLogic {

/// The statistics of one try at a level. They stay readable until the next start.
struct MLevelAnalysisiData {
    int level_id = 0;
    int level_num = 0;
    int entry_num = 0;  ///< Tries at this stage, this one included.
    int win_lost = 0;   ///< 0 for a win, else the number of the board that was lost, from 1.
    int result = 0;     ///< Tiles last turned into money, or those left on the board that was lost.
    int mahjongPair = 0;
    int mahjongPairHelper = 0;  ///< A removed tile that waits for another to make a pair.
    float beginTime = 0;
    float endTime = 0;

    /// Only the four boosters are counted.
    void AddUseItem(EItem item, int count);
    int GetItemCount(EItem item) const;
    int GetClearMahjong() const { return mahjongPair; }
    /// In whole seconds.
    int LevelTime() const { return static_cast<int>(endTime - beginTime); }
    void Clear() { *this = {}; }

    /// Sends the statistics event "level".
    void Send() const;

private:
    std::map<EItem, int> useItemCountDict{
        {EItem::HINT_FUN, 0}, {EItem::SHUFFLE_FUN, 0}, {EItem::FIREWORK_FUN, 0}, {EItem::CLEAN_FUN, 0}};
};

}  // namespace Menagerie::MahjPlayGameLogic
