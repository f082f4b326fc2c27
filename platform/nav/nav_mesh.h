#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/asset.h"
#include "platform/scene/component.h"

namespace Platform {

/// Bit n stands for the area id n.
using AreaMask = std::uint32_t;
inline constexpr AreaMask kAllAreas = ~AreaMask{0};

struct NavTriangle {
    Vec3 a, b, c;
    int area = 0;
};

/// A navigation mesh as it is baked: level, convex polygons on a grid of cells.
struct NavMeshLayout {
    static constexpr int kMostCorners = 6;
    /// Area ids run from 0 to 31, and one mesh uses at most this many of them.
    static constexpr int kMostAreas = 16;

    struct Polygon {
        std::vector<int> corners;
        std::vector<int> neighbours;  ///< The polygon beyond the edge that starts at each corner, or -1.
        int area = 0;

        void Fields(FieldVisitor& field);
    };

    Vec3 origin{0};
    float cellSize = 1;
    std::vector<int> cells;  ///< x and z of each corner.
    std::vector<Polygon> polygons;

    Vec3 Corner(int index) const { return origin + Vec3(cells[2 * index], 0, cells[2 * index + 1]) * cellSize; }
    void Fields(FieldVisitor& field);
};

/// Where agents can go; the asset type "NavMesh". It lies in world space.
class NavMesh : public Asset {
public:
    NavMesh();
    ~NavMesh() override;

    /// The mesh of the active `NavSurface`; null when there is none.
    static const NavMesh* Current();

    void Load(const AssetData& data, const FieldContext& context) override;
    /// Throws for a malformed layout.
    void Build(const NavMeshLayout& layout);

    const std::vector<NavTriangle>& triangles() const { return _triangles; }

    /// The nearest point on those areas, if there is one within the distance.
    std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance, AreaMask areas = kAllAreas) const;

    /// The corners of a way between the mesh points nearest to `from` and `to`, both included. It ends as near as it
    /// can get, and crosses masked-out ground only to get off it. Empty when no area of the mask exists.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, AreaMask areas) const;

private:
    class Search;

    std::vector<NavTriangle> _triangles;
    std::unique_ptr<Search> _search;
};

/// Puts a navigation mesh into the scene while it is active.
class NavSurface : public Component {
public:
    std::shared_ptr<NavMesh> mesh;

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Questions to the scene's navigation mesh. Without one, they find nothing.
namespace Navigation {

std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance, AreaMask areas = kAllAreas);
std::vector<NavTriangle> CalculateTriangulation();

}  // namespace Navigation

}  // namespace Platform
