/*
 * Scans the grid cells around one layer, gathers those where a tile would touch nothing, and draws
 * one of them at random. The scan covers the box around the layer's tiles, widened by a margin and
 * cut to the extent; an empty layer opens the whole extent.
 */
#include "game/mahjong/dealer/m_card_layoutter.h"

#include "game/mahjong/board/rules/card_state.h"

namespace Menagerie::MahjPlayGameLogic::MCardLayoutter {
namespace {

/// How far beyond the layer's tiles a spot may lie.
constexpr int kMargin = 4;

GridExtent WindowAround(std::span<const MCardPos> layer, const GridExtent& extent) {
    if (layer.empty()) return extent;

    GridExtent box;
    for (const MCardPos& position : layer) box.Include(position);
    // Both ends are inclusive, and the upper side reaches one cell less: tiles from x 2 to 10 give
    // -2 to 13, before the extent cuts it.
    return {.minX = std::max(extent.minX, box.minX - kMargin),
            .maxX = std::min(extent.maxX, box.maxX + kMargin - 1),
            .minY = std::max(extent.minY, box.minY - kMargin),
            .maxY = std::min(extent.maxY, box.maxY + kMargin - 1)};
}

}  // namespace

std::optional<MCardPos> GetCanClickedPos(const MCardPos& matched, int z, std::span<const MCardPos> layer,
                                         const GridExtent& extent, RandomStream& random) {
    const GridExtent window = WindowAround(layer, extent);
    std::vector<MCardPos> spots;
    for (int x = window.minX; x <= window.maxX; ++x) {
        for (int y = window.minY; y <= window.maxY; ++y) {
            // Both distances must be small for a touch; being far off along one axis is enough to
            // be clear.
            const auto touches = [&](const MCardPos& tile) {
                return std::abs(tile.X - x) <= kTouching && std::abs(tile.Y - y) <= kTouching;
            };
            if (GLTools::Position2Key(x, y, z) == kLayoutLock || touches(matched) ||
                std::ranges::any_of(layer, touches))
                continue;
            spots.push_back({x, y, z});
        }
    }

    if (spots.empty()) return std::nullopt;
    return spots[random.Range(0, static_cast<int>(spots.size()))];
}

}  // namespace Menagerie::MahjPlayGameLogic::MCardLayoutter
