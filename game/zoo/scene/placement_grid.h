#pragma once

#include <array>
#include <optional>

#include "game/foundation/menagerie.h"
#include "platform/physics/physics.h"

namespace Menagerie {

/// What lies on those layers at that spot of the park, seen from above.
std::optional<RaycastHit> CastDown(Vec3 point, LayerMask layers);
/// The object that holds the open floor at that spot; empty where there is no floor.
Ref<Node> FloorAt(Vec3 point);
/// The four points at which a cell is tested, each just inside one of its corners.
std::array<Vec3, 4> GetGridConers(Vec3 blockCenter);
/// The floor on which the whole cell lies; empty when it lies on none, or on two.
Ref<Node> FloorOfCell(Vec3 blockCenter);

/// The placement cells within one box of an area, and which of them are floor.
class PlacementGrid {
public:
    /// Scans the floor, once.
    explicit PlacementGrid(const Bounds& bounds);

    /// As `MArea::OutputData`.
    std::optional<Vec3> Fit(glm::ivec2 size, std::optional<Vec2> center, LayerMask buildingMask) const;

private:
    using Cell = glm::ivec2;
    using CellMap = std::vector<bool>;

    Vec3 CenterOf(Cell cell) const;
    int IndexOf(Cell cell) const { return cell.x * _count.y + cell.y; }
    bool Contains(Cell cell) const;
    bool Fits(const CellMap& isFree, Cell first, glm::ivec2 size) const;
    /// The first fit from `start` on, going by `step` along z within x.
    std::optional<Cell> Scan(const CellMap& isFree, glm::ivec2 size, Cell start, Cell step) const;
    std::optional<Cell> ScanAround(const CellMap& isFree, glm::ivec2 size, Vec2 center) const;

    glm::ivec2 _firstCenter{0};
    glm::ivec2 _count{0};
    CellMap _isFloor;
};

}  // namespace Menagerie
