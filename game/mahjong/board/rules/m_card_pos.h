#pragma once

#include "game/foundation/menagerie.h"
#include "platform/core/math.h"

namespace Menagerie::MahjPlayGameLogic {

// Tiles stand on a grid of half tiles: each covers two columns and two rows.
inline constexpr int MaxColumn = 28;
inline constexpr int MaxRow = 14;
inline constexpr int kCentreColumn = MaxColumn / 2 - 1;
inline constexpr int kCentreRow = MaxRow / 2 - 1;

// Two tiles overlap, or touch, when their corners are at most so far apart on both axes.
inline constexpr int kOverlapping = 1;
inline constexpr int kTouching = 2;

// One column, one layer and one row in the scene.
inline constexpr float SizeX = 0.5f;
inline constexpr float SizeY = 0.65f;
inline constexpr float SizeZ = 0.6f;

/// A tile's column, row and layer. Rows run up the screen, and layer 0 is the bottom.
struct MCardPos {
    int X = 0;
    int Y = 0;
    int Z = 0;

    /// Under the board's tile root.
    Vec3 localPosition() const { return {(X - kCentreColumn) * SizeX, Z * SizeY, (Y - kCentreRow) * SizeZ}; }

    bool operator==(const MCardPos&) const = default;
};

/// The columns and rows that tiles stand in, both ends included.
struct GridExtent {
    int minX = MaxColumn - 1;
    int maxX = 0;
    int minY = MaxRow - 1;
    int maxY = 0;

    void Include(const MCardPos& position) {
        minX = glm::min(minX, position.X);
        maxX = glm::max(maxX, position.X);
        minY = glm::min(minY, position.Y);
        maxY = glm::max(maxY, position.Y);
    }
};

/// A position key names a place on the board, for locks and for the guide.
namespace GLTools {

constexpr int PositionXY2Key(int x, int y) {
    return x + 100 * y;
}

constexpr int PositionZLayer2Key(int z) {
    return 10000 * z;
}

constexpr int Position2Key(int x, int y, int z) {
    return PositionXY2Key(x, y) + PositionZLayer2Key(z);
}

constexpr MCardPos GetPositionMsgFromKey(int key) {
    return {key % 100, key % 10000 / 100, key / 10000};
}

}  // namespace GLTools

}  // namespace Menagerie::MahjPlayGameLogic
