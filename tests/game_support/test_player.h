#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "tools/drive/session.h"

namespace Testing {

/// Plays the tile game as a person does: it looks at the board and taps. It knows no face that is hidden, so it has to
/// turn face-down tiles over and remember them. What cannot be done throws.
class TestPlayer {
public:
    struct Tile {
        std::tuple<int, int, int> place;  ///< z, y, x: higher tiles compare greater.
        int kind = 0;                     ///< A `RuleModel::Kind`.
        int face = 0;
        bool isFree = false;
        std::optional<Platform::Vec2> point;  ///< Where to tap it, if it can be reached.

        int positionKey() const { return std::get<2>(place) + 100 * std::get<1>(place) + 10000 * std::get<0>(place); }
    };
    using Pair = std::pair<Tile, Tile>;

    explicit TestPlayer(Drive::Session& session) : _session(session) {}

    /// The tiles of the current board.
    std::vector<Tile> Look();
    bool IsPlayable();
    void WaitUntilPlayable();
    void Tap(const Tile& tile);

    /// The best pair that it knows of: the targets, else one that opens obstacles, else the highest.
    std::optional<Pair> FindPair() { return FindPair(Look()); }
    /// Matches that pair, or else turns a tile over.
    void MakeMove() { MakeMove(Look()); }
    /// Plays until the targets of the current board are the next move, and gives them unmatched. Shuffles in a
    /// stalemate.
    Pair PlayUpToTargets();
    /// Plays until the victory panel is up. In a stalemate it shuffles if it can, and else gives up and replays.
    void WinLevel();

    /// Waits until the guide has presented a step, and gives its key.
    int WaitForGuideStep();
    /// Does what that step asks.
    void ObeyGuide();

private:
    /// Lets time pass until tiles can be tapped, dealing with stalemates, and gives them. Nothing once the level is
    /// won.
    std::optional<std::vector<Tile>> WaitForTurn();
    std::optional<Pair> FindPair(const std::vector<Tile>& board) const;
    void MakeMove(const std::vector<Tile>& board);
    void EscapeStalemate();
    bool TapControl(std::string_view name);
    bool IsOpen(std::string_view panel);
    std::optional<int> KnownFace(const Tile& tile) const;
    bool Match(const Tile& first, const Tile& second) const;

    Drive::Session& _session;
    std::map<std::tuple<int, int, int>, int> _seenFaces;  ///< Of the face-down tiles that it has turned over.
};

}  // namespace Testing
