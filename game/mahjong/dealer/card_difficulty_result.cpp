/*
 * Shuffles a copy of all faces for one board and splits it into the faces to use and the rest.
 */
#include "game/mahjong/dealer/card_difficulty_result.h"

#include "game/mahjong/dealer/list_random.h"

namespace Menagerie::MahjPlayGameLogic {

CardDifficultyResult LevelDiffStategy::Cauculate(int key, int signCount) {
    const std::vector<int> signs = GLTools::ListRandomNoChange(_allSigns, _random);

    // Clamping keeps the split inside the list: asking for 40 of 30 faces uses all 30 and leaves
    // none over.
    const auto firstUnused = signs.begin() + std::clamp(signCount, 0, static_cast<int>(signs.size()));
    return {key, {signs.begin(), firstUnused}, {firstUnused, signs.end()}};
}

}  // namespace Menagerie::MahjPlayGameLogic
