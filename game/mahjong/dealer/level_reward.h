#pragma once

#include "framework/tables/mahjong_tables.h"
#include "game/foundation/menagerie.h"
#include "platform/core/random.h"

namespace Menagerie::MahjPlayGameLogic {

/// The dollars of a won level. Left-over tiles that are worth the base reward or more replace it.
int CauculatePassLevelReward(const GamelevelRowData& level, int remainCardCount, int dollarsPerCard);

/// The percent of the level that a finished board stands for.
int AddMoneyProgressRandomWeight(int finishedIndex, int layoutCount, RandomStream& random);

/// The share of the level's gold that so much progress is worth, rounded up.
int CoinsOfProgress(const GamelevelRowData& level, int progressPercent);

}  // namespace Menagerie::MahjPlayGameLogic
