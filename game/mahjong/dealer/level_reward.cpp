/*
 * Works out what a level pays: dollars for a win, and the progress and gold that finished boards
 * stand for.
 */
#include "game/mahjong/dealer/level_reward.h"

namespace Menagerie::MahjPlayGameLogic {

int CauculatePassLevelReward(const GamelevelRowData& level, int remainCardCount, int dollarsPerCard) {
    const int cardValue = remainCardCount * dollarsPerCard;
    if (cardValue >= level.moneyreward) return cardValue;

    const int leastBonus = static_cast<int>(level.maxcardrate * static_cast<float>(level.moneyreward));
    // With a base of 1000 and a rate of 0.1, tiles worth 50 give 1100 and tiles worth 200 give
    // 1200.
    return level.moneyreward + std::max(cardValue, leastBonus);
}

int AddMoneyProgressRandomWeight(int finishedIndex, int layoutCount, RandomStream& random) {
    // Range leaves out its upper end, so the 1 added makes the highest value possible.
    const auto between = [&](int lowest, int highest) { return random.Range(lowest, highest + 1); };
    if (layoutCount == 2 && finishedIndex == 0) return between(35, 50);
    if (layoutCount == 3 && finishedIndex == 0) return between(10, 25);
    if (layoutCount == 3 && finishedIndex == 1) return between(20, 35);
    return 100;
}

int CoinsOfProgress(const GamelevelRowData& level, int progressPercent) {
    // The division is done in floats to keep the fraction: 35 percent of 50 is 17.5 and pays 18.
    return static_cast<int>(
        std::ceil(static_cast<float>(progressPercent) / 100 * static_cast<float>(level.coinreward)));
}

}  // namespace Menagerie::MahjPlayGameLogic
