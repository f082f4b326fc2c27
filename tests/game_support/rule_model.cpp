/*
 * Answers which tiles are free, which two may be played and whether a list of moves wins, from
 * nothing but the tile list. Play checks a move through CanPlay, which asks IsFree about both
 * tiles, and then changes the list. Tiles are marked as gone rather than erased, so an index means
 * the same tile throughout.
 */
#include "tests/game_support/rule_model.h"

namespace Testing {

RuleModel::RuleModel(const Platform::Json& tiles) {
    for (const Platform::Json& tile : tiles.AsArray()) {
        _tiles.push_back(
            {tile["x"].AsInt(), tile["y"].AsInt(), tile["z"].AsInt(), tile["kind"].AsInt(), tile["face"].AsInt()});
    }
}

bool RuleModel::IsFree(int index) const {
    const Tile& tile = _tiles.at(index);
    if (tile.isGone || tile.kind == kFog) return false;

    bool hasLeft = false;
    bool hasRight = false;
    for (const Tile& other : _tiles) {
        const int across = std::abs(other.x - tile.x);
        const int along = std::abs(other.y - tile.y);
        // Offsets below 2 on both axes mean overlap, and exactly 2 means touching. A tile at x 4
        // therefore looks at those from x 2 to 6.
        if (other.isGone || &other == &tile || across > 2 || along > 2) continue;

        if (other.z > tile.z && across < 2 && along < 2) return false;
        // A cage holds what it touches on its own level or below, corners included, but not
        // another cage.
        if (other.kind == kCage && tile.kind != kCage && other.z >= tile.z) return false;
        if (other.z == tile.z && along < 2) (other.x < tile.x ? hasLeft : hasRight) = true;
    }
    // A cage needs no open side; it is enough that nothing lies on it.
    return tile.kind == kCage || !hasLeft || !hasRight;
}

bool RuleModel::CanPlay(int first, int second) const {
    const auto [low, high] = std::minmax(_tiles.at(first).kind, _tiles.at(second).kind);
    // Plain and face-down are the two lowest kinds, so a high of 2 or less compares faces. A cage
    // goes only with a key; two cages fail, as high is then kCage. Other kinds match their own
    // kind, whatever the face.
    const bool isPair = high <= kFaceDown               ? _tiles[first].face == _tiles[second].face
                        : high == kCage || high == kKey ? low == kCage && high == kKey
                                                        : low == high;
    return first != second && isPair && IsFree(first) && IsFree(second);
}

bool RuleModel::Play(int first, int second) {
    if (_isWon || !CanPlay(first, second)) return false;

    const int kind = _tiles[first].kind;
    // Matched stones stay on the board as plain tiles, so they still block and must be matched
    // again by face.
    if (kind == kStone) {
        _tiles[first].kind = _tiles[second].kind = kPlain;
        return true;
    }

    _tiles[first].isGone = _tiles[second].isGone = true;
    _isWon = kind == kTarget;
    for (Tile& tile : _tiles) {
        if (kind == kSunshine && tile.kind == kFog) tile.kind = kPlain;
    }
    return true;
}

// The moves are played on this very model, so each solution needs a fresh one.
std::string RuleModel::FaultOfSolution(const std::vector<std::pair<int, int>>& moves) {
    std::map<int, int> countOfFace;
    for (const Tile& tile : _tiles) ++countOfFace[tile.face];
    for (const auto& [face, count] : countOfFace) {
        if (face == 0) return "a tile has no face";
        if (face < 100 && count % 2 != 0) return fmt::format("face {} is on {} tiles", face, count);
    }

    for (const auto& [first, second] : moves) {
        if (!Play(first, second)) return fmt::format("tiles {} and {} cannot be played", first, second);
    }
    return _isWon ? "" : "the targets are not matched";
}

}  // namespace Testing
