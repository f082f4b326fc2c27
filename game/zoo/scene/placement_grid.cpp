/*
 * Finds room for buildings on a grid of square cells. The constructor casts rays down at each cell
 * once and remembers which are floor; Fit then strikes out the cells under buildings in a copy of
 * that map and looks for a free rectangle. Without a wished centre the search runs from cell (0,
 * 0), otherwise outwards from the cell nearest that centre in four quadrants.
 */
#include "game/zoo/scene/placement_grid.h"

#include "game/foundation/constants/e_layer.h"
#include "game/foundation/constants/m_define.h"

namespace Menagerie {
namespace {

constexpr float kRayHeight = 10;
constexpr int kCell = static_cast<int>(MDefine::PLACE_BLOCK_SIZE.x);

/// The centre of the outermost whole cell inside an edge. Cells have their edges on even coordinates.
int CenterInside(float edge, int inwards) {
    // With a cell of 2, a lower edge at -10 gives the centre -9. An edge at -9 cuts through that
    // cell, so the inset grows to 2 and the centre is -7.
    const int inset = RoundToInt(edge) % 2 == 0 ? kCell / 2 : kCell;
    return RoundToInt(edge + static_cast<float>(inwards * inset));
}

int CellsBetween(int firstCenter, int lastCenter) {
    // Both ends count, hence the 1: centres -9 and 9 with a cell of 2 make 10 cells. A box too
    // narrow for one cell would go below zero and is held at 0.
    return std::max(0, (lastCenter - firstCenter) / kCell + 1);
}

}  // namespace

std::optional<RaycastHit> CastDown(Vec3 point, LayerMask layers) {
    // The height of the point is ignored; the ray starts at kRayHeight.
    return Physics::Raycast({{point.x, kRayHeight, point.z}, -kUp}, MDefine::RAYCAST_DISTANCE, layers);
}

Ref<Node> FloorAt(Vec3 point) {
    const std::optional<RaycastHit> hit = CastDown(point, MaskOf(ELayer::OpenAera));
    // The parent stands for the floor, so colliders under one parent count as the same floor.
    return hit ? hit->collider->node().parent() : nullptr;
}

std::array<Vec3, 4> GetGridConers(Vec3 blockCenter) {
    // Slightly more than 2, so that a ray does not run down the edge shared with a neighbour: a
    // cell of 2 is tested 0.976 from its centre.
    const Vec3 half = MDefine::PLACE_BLOCK_SIZE / 2.05f;
    return {blockCenter + Vec3(-half.x, 0, half.z), blockCenter + Vec3(half.x, 0, half.z),
            blockCenter + Vec3(half.x, 0, -half.z), blockCenter + Vec3(-half.x, 0, -half.z)};
}

Ref<Node> FloorOfCell(Vec3 blockCenter) {
    Ref<Node> floor;
    for (const Vec3 corner : GetGridConers(blockCenter)) {
        const Ref<Node> underCorner = FloorAt(corner);
        if (!underCorner || (floor && underCorner != floor)) return nullptr;
        floor = underCorner;
    }
    return floor;
}

PlacementGrid::PlacementGrid(const Bounds& bounds)
    : _firstCenter(CenterInside(bounds.min.x, 1), CenterInside(bounds.min.z, 1)),
      _count(CellsBetween(_firstCenter.x, CenterInside(bounds.max.x, -1)),
             CellsBetween(_firstCenter.y, CenterInside(bounds.max.z, -1))) {
    for (int i = 0; i < _count.x; ++i) {
        // Filled with z running fastest, the order that IndexOf reckons with.
        for (int j = 0; j < _count.y; ++j) _isFloor.push_back(FloorOfCell(CenterOf({i, j})) != nullptr);
    }
}

std::optional<Vec3> PlacementGrid::Fit(glm::ivec2 size, std::optional<Vec2> center, LayerMask buildingMask) const {
    // Also guarantees at least one cell each way, which the clamp in ScanAround needs.
    if (_isFloor.empty()) return std::nullopt;

    // Buildings are marked in a copy, so _isFloor stays valid for the next call.
    CellMap isFree = _isFloor;
    for (int i = 0; i < _count.x; ++i) {
        for (int j = 0; j < _count.y; ++j) {
            if (CastDown(CenterOf({i, j}), buildingMask)) isFree[IndexOf({i, j})] = false;
        }
    }

    const std::optional<Cell> first = center ? ScanAround(isFree, size, *center) : Scan(isFree, size, {0, 0}, {1, 1});
    if (!first) return std::nullopt;
    // The middle of the rectangle, from its two opposite cells: with a cell of 2, a 3 by 2
    // building whose first centre is (1, 1) ends at (5, 3) and is placed at (3, 2).
    return (CenterOf(*first) + CenterOf(*first + size - 1)) / 2.0f;
}

Vec3 PlacementGrid::CenterOf(Cell cell) const {
    const glm::ivec2 center = _firstCenter + cell * kCell;
    return {center.x, 0, center.y};
}

bool PlacementGrid::Contains(Cell cell) const {
    return cell.x >= 0 && cell.x < _count.x && cell.y >= 0 && cell.y < _count.y;
}

bool PlacementGrid::Fits(const CellMap& isFree, Cell first, glm::ivec2 size) const {
    for (int i = first.x; i < first.x + size.x; ++i) {
        for (int j = first.y; j < first.y + size.y; ++j) {
            // Contains has to come first, since an index past the end of z would land in the next
            // column.
            if (!Contains({i, j}) || !isFree[IndexOf({i, j})]) return false;
        }
    }
    return true;
}

std::optional<PlacementGrid::Cell> PlacementGrid::Scan(const CellMap& isFree, glm::ivec2 size, Cell start,
                                                       Cell step) const {
    for (Cell rowStart = start; Contains(rowStart); rowStart.x += step.x) {
        for (Cell cell = rowStart; Contains(cell); cell.y += step.y) {
            if (Fits(isFree, cell, size)) return cell;
        }
    }
    return std::nullopt;
}

std::optional<PlacementGrid::Cell> PlacementGrid::ScanAround(const CellMap& isFree, glm::ivec2 size,
                                                             Vec2 center) const {
    const Vec2 offset = center - Vec2(_firstCenter);
    const Cell middle = glm::clamp(Cell(TruncateToInt(offset.x), TruncateToInt(offset.y)) / kCell, Cell(0), _count - 1);
    const auto distanceOf = [middle](Cell cell) { return glm::length(Vec2(cell - middle)); };

    std::optional<Cell> nearest;
    for (const Cell quadrant : {Cell(1, 1), Cell(-1, 1), Cell(-1, -1), Cell(1, -1)}) {
        // Negative directions start one cell further on, so the quadrants do not overlap: around
        // (4, 4) they start at (4, 4), (3, 4), (3, 3) and (4, 3). A start outside the grid simply
        // finds nothing.
        const std::optional<Cell> found = Scan(isFree, size, middle + glm::min(quadrant, 0), quadrant);
        // Distance is taken to the rectangle's first cell; on a tie the earlier quadrant wins.
        if (found && (!nearest || distanceOf(*found) < distanceOf(*nearest))) nearest = found;
    }
    return nearest;
}

}  // namespace Menagerie
