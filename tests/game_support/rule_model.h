#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/json.h"

namespace Testing {

/// The rules of the tile game, written a second time as plainly as can be, to judge the game by. It shares no code with
/// it and keeps no locks: every answer is worked out from the tiles that are left.
class RuleModel {
public:
    enum Kind { kPlain = 1, kFaceDown, kStone, kCage, kKey, kFog, kSunshine, kTarget = 100 };

    struct Tile {
        int x = 0;
        int y = 0;
        int z = 0;
        int kind = kPlain;
        int face = 0;
        bool isGone = false;
    };

    explicit RuleModel(std::vector<Tile> tiles) : _tiles(std::move(tiles)) {}
    /// From the "tiles" of an answer to `board` or `deal`.
    explicit RuleModel(const Platform::Json& tiles);

    const std::vector<Tile>& tiles() const { return _tiles; }
    bool isWon() const { return _isWon; }
    bool IsFree(int index) const;
    bool CanPlay(int first, int second) const;
    /// False, changing nothing, for a move that is not allowed.
    bool Play(int first, int second);
    /// What is wrong with these moves as a way to win; empty when nothing is.
    std::string FaultOfSolution(const std::vector<std::pair<int, int>>& moves);

private:
    std::vector<Tile> _tiles;
    bool _isWon = false;
};

}  // namespace Testing
