#pragma once

#include "game/foundation/menagerie.h"

namespace Menagerie::MahjPlayGameLogic {

/// How far a level has come. Only its board manager changes it.
class MLayoutManagerData {
public:
    /// Tiles left over, summed over the finished boards.
    int remainCardCount() const { return _remainCardCount; }
    /// The board in play, from 0.
    int currentLevelIndex() const { return _currentLevelIndex; }
    /// In percent; it may pass 100 after the last board.
    int currentLevelProgress() const { return _currentLevelProgress; }
    /// The number of boards. It drops when one of them fails to load.
    int maxLayoutCount() const { return _maxLayoutCount; }
    /// The Mahjlayout key of the board in play.
    int currentLayoutDataID() const { return _currentLayoutDataID; }

private:
    friend class MCardLayoutManager;

    int _remainCardCount = 0;
    int _currentLevelIndex = 0;
    int _currentLevelProgress = 0;
    int _maxLayoutCount = 0;
    int _currentLayoutDataID = 0;
};

}  // namespace Menagerie::MahjPlayGameLogic
