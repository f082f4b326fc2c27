#pragma once

#include <vector>

#include "game/foundation/menagerie.h"
#include "platform/core/random.h"

namespace Menagerie::MahjPlayGameLogic {

/// The faces that one board is dealt from, for as long as it lasts.
struct CardDifficultyResult {
    int GameKey = 0;  ///< The board's Mahjlevel row.
    std::vector<int> UsedSignList;
    std::vector<int> RemainSignList;  ///< The other ordinary faces.
};

/// How one board is dealt and shuffled.
struct DealRules {
    CardDifficultyResult diffResult;
    bool isNeedTag = true;   ///< The first deal gives each tag group one face.
    int minShufflePair = 0;  ///< A shuffle may move tiles until it has made that many pairs.
};

class IDifficultyStrategy {
public:
    virtual ~IDifficultyStrategy() = default;

    virtual CardDifficultyResult Cauculate(int key, int signCount) = 0;
};

/// Draws each board's faces at random from all ordinary ones.
class LevelDiffStategy final : public IDifficultyStrategy {
public:
    LevelDiffStategy(std::vector<int> allSigns, RandomStream& random)
        : _allSigns(std::move(allSigns)), _random(random) {}

    CardDifficultyResult Cauculate(int key, int signCount) override;

private:
    std::vector<int> _allSigns;
    RandomStream& _random;
};

}  // namespace Menagerie::MahjPlayGameLogic
