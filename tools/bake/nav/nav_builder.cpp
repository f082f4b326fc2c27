/*
 * Rasterizes regions of ground into a flat map of area values and lets Recast turn that into
 * polygons. Heights within the ground are dropped: each walkable cell becomes one span of the same
 * thickness in a heightfield. The Recast steps have to run in the order given, as each reads what
 * the one before left behind. The result is converted to the game's layout and refused if it is
 * empty or falls into more separate pieces than the source permits.
 */
#include "tools/bake/nav/nav_builder.h"

#include <fmt/format.h>
#include <recastnavigation/Recast.h>

#include <set>

#include "tools/bake/baker.h"
#include "tools/bake/model/geometry_values.h"
#include "tools/bake/model/model.h"

namespace Bake {
namespace {

using Platform::NavMeshLayout;

// The area id that cuts holes: its cells are stored like empty ones.
constexpr int kNotWalkable = 1;
constexpr float kDefaultCell = 0.125f;
constexpr float kDefaultMargin = 0.125f;
// That is 4000 by 4000 cells, or a square of 500 units at the default cell size.
constexpr float kMostCells = 16e6f;
/// In cells: the headroom that flat ground always has, and how far an edge may stray when it is straightened.
constexpr int kHeadroom = 3;
constexpr float kEdgeTolerance = 1.3f;
/// In square units. Regions below this size join a neighbour, which gives fewer polygons.
constexpr float kSmallRegion = 16;
/// In units. Long slivers would mislead the path search, which measures between the middles of edges.
constexpr float kLongestEdge = 6;

struct Region {
    int area = 0;
    Shape ground;
};

/// The mesh builder keeps 0 for "nothing here".
unsigned char CellValueOf(int area) {
    // Ids 0 to 31 are stored as 1 to 32, apart from the one that is not walkable; `LayoutOf`
    // subtracts the 1 again.
    return area == kNotWalkable ? RC_NULL_AREA : area + 1;
}

std::vector<Region> ReadRegions(const Value& list) {
    const ModelResources noResources{
        .findPicture = [](const Value& at) -> ModelPicture { at.Fail("no pictures here"); }};
    std::vector<Region> regions;
    std::set<int> areas;
    for (Value part : list.items()) {
        Region region{.area = ReadCount(part, "id", 0, 0, 31)};
        // The id is no part of a model, so it is taken out before the rest goes to `BuildModel`.
        part.Take("id");
        region.ground = BuildModel(part, noResources).Flattened();
        // A set, because regions may share an id. The id that is not walkable never reaches the
        // mesh and uses up no place.
        if (region.area != kNotWalkable) areas.insert(region.area);
        regions.push_back(std::move(region));
    }
    if (areas.size() > NavMeshLayout::kMostAreas)
        list.Fail(fmt::format("more than {} area ids", NavMeshLayout::kMostAreas));
    return regions;
}

/// The ground as seen from above, cell by cell.
struct AreaMap {
    AreaMap(const std::vector<Region>& regions, float cellSize, const Value& source) : cell(cellSize) {
        Shape all;
        for (const Region& region : regions) std::ranges::copy(region.ground, std::back_inserter(all));
        const Platform::Bounds bounds = Shapes::BoundsOf(all);
        // Aligned to whole cells, with an empty one on every side. Ground from 0 to 10 with a cell
        // of 0.125 starts at -1 and takes 82 cells.
        const glm::vec2 first = glm::floor(glm::vec2(bounds.min.x, bounds.min.z) / cell) - 1.f;
        const glm::vec2 cells = glm::ceil(glm::vec2(bounds.max.x, bounds.max.z) / cell) + 1.f - first;
        // Compared as floats and before the allocation, so that a huge extent neither overflows an
        // integer nor claims memory.
        if (cells.x * cells.y > kMostCells) source.Fail("too many cells: choose a larger \"cell\"");

        origin = first * cell;
        size = cells;
        values.assign(static_cast<std::size_t>(size.x) * size.y, RC_NULL_AREA);
        // Later regions overwrite earlier ones, so a hole must be listed after the ground it is
        // cut from.
        for (const Region& region : regions) {
            for (const Triangle& triangle : region.ground) Paint(triangle, CellValueOf(region.area));
        }
    }

    void Paint(const Triangle& triangle, unsigned char value) {
        Outline corners;
        for (const ShapeVertex& vertex : triangle) {
            // Positions become cell coordinates, with z as the second one. The empty border keeps
            // them at 1 or more and below the size, so truncating them rounds down and the index
            // stays inside `values`.
            corners.push_back((glm::vec2(vertex.position.x, vertex.position.z) - origin) / cell);
        }
        const glm::ivec2 from(glm::min(corners[0], glm::min(corners[1], corners[2])));
        const glm::ivec2 to(glm::max(corners[0], glm::max(corners[1], corners[2])));
        for (int z = from.y; z <= to.y; ++z) {
            for (int x = from.x; x <= to.x; ++x) {
                // Off centre, so that no cell is lost in the seam between two triangles.
                if (Contains(corners, {x + 0.513f, z + 0.479f})) values[z * size.x + x] = value;
            }
        }
    }

    float cell;
    glm::vec2 origin{0};
    glm::ivec2 size{0};
    std::vector<unsigned char> values;
};

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    // Ties a Recast object to its matching release function, which then also runs when a later
    // step throws.
    return {object, release};
}

NavMeshLayout LayoutOf(const rcPolyMesh& mesh) {
    NavMeshLayout layout{.origin = {mesh.bmin[0], mesh.bmin[1], mesh.bmin[2]}, .cellSize = mesh.cs};
    // Vertices are stored as x, y and z in whole cells from the origin; y is left out.
    for (int i = 0; i < mesh.nverts; ++i)
        layout.cells.insert(layout.cells.end(), {mesh.verts[3 * i], mesh.verts[3 * i + 2]});
    for (int i = 0; i < mesh.npolys; ++i) {
        NavMeshLayout::Polygon& polygon = layout.polygons.emplace_back();
        polygon.area = mesh.areas[i] - 1;
        // Each polygon takes two runs of `nvp` entries, its corners and then the neighbour across
        // each edge. With `nvp` at 6, polygon 2 starts at 24 and its neighbours at 30. Polygons
        // with fewer corners are padded with the null index.
        const unsigned short* corners = &mesh.polys[2 * i * mesh.nvp];
        for (int corner = 0; corner < mesh.nvp && corners[corner] != RC_MESH_NULL_IDX; ++corner) {
            const int neighbour = corners[mesh.nvp + corner];
            polygon.corners.push_back(corners[corner]);
            // An edge on the border holds a number beyond the last polygon.
            polygon.neighbours.push_back(neighbour < mesh.npolys ? neighbour : -1);
        }
    }
    return layout;
}

/// A point on each part of the mesh that no other part leads to.
std::vector<std::string> IslandsOf(const NavMeshLayout& layout) {
    std::vector<std::string> islands;
    std::vector<bool> isReached(layout.polygons.size());
    for (int first = 0; first < std::ssize(layout.polygons); ++first) {
        // A polygon not reached by now belongs to a new island, which is named after its first
        // corner.
        if (isReached[first]) continue;
        const glm::vec3 corner = layout.Corner(layout.polygons[first].corners[0]);
        islands.push_back(fmt::format("[{:.1f}, {:.1f}]", corner.x, corner.z));

        for (std::vector<int> open{first}; !open.empty();) {
            const int polygon = open.back();
            open.pop_back();
            // A polygon can be pushed once by each of its neighbours, and border edges push -1;
            // both are dropped here.
            if (polygon < 0 || isReached[polygon]) continue;
            isReached[polygon] = true;
            std::ranges::copy(layout.polygons[polygon].neighbours, std::back_inserter(open));
        }
    }
    return islands;
}

void BakeNavMesh(Job& job) {
    job.Emit({"NavMesh", Platform::ToJson(BuildNavMesh(job.ReadJson()))});
}

const Baker kNavMeshes(
    {.kind = "navmeshes", .folder = "resources", .subfolder = "navmeshes", .extension = ".asset", .bake = BakeNavMesh});

}  // namespace

NavMeshLayout BuildNavMesh(const Value& source) {
    source.AllowKeys({"regions", "cell", "margin", "y", "islands"});
    const float cell = source.Find("cell") ? ReadPositive(source["cell"]) : kDefaultCell;
    const AreaMap map(ReadRegions(source["regions"]), cell, source);
    // Recast signals failure by returning false, which is turned into a complaint about the
    // source.
    const auto require = [&](bool succeeded) {
        if (!succeeded) source.Fail("the navigation mesh cannot be built");
    };

    rcContext context(false);
    // The second coordinate of the map's origin is a z.
    const glm::vec3 low(map.origin.x, ReadFloat(source, "y", 0), map.origin.y);
    const glm::vec3 high = low + glm::vec3(map.size.x, kHeadroom, map.size.y) * cell;
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *field, map.size.x, map.size.y, &low.x, &high.x, cell, cell));
    for (int i = 0; i < std::ssize(map.values); ++i) {
        // Cells without a span are simply missing from the field. The index runs along x first, so
        // the remainder is x and the quotient z.
        if (map.values[i] != RC_NULL_AREA)
            rcAddSpan(&context, *field, i % map.size.x, i / map.size.x, 0, 1, map.values[i], 1);
    }

    const auto compact = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    require(rcBuildCompactHeightfield(&context, kHeadroom, 1, *field, *compact));
    // Has to come before the distance field and the regions, which must see only what is left. The
    // default margin is one cell at the default size, enough to make a strip two cells wide vanish
    // and split the ground.
    require(rcErodeWalkableArea(&context, Platform::RoundToInt(ReadFloat(source, "margin", kDefaultMargin) / cell),
                                *compact));
    require(rcBuildDistanceField(&context, *compact));
    // No region is dropped for being small, so tiny islands survive to be counted below. The
    // merging limit is an area in cells: 16 / (0.125 * 0.125) = 1024.
    require(rcBuildRegions(&context, *compact, 0, 0, Platform::RoundToInt(kSmallRegion / (cell * cell))));

    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    // The length limit is in cells too, 48 of them at the default size.
    require(rcBuildContours(&context, *compact, kEdgeTolerance, Platform::RoundToInt(kLongestEdge / cell), *contours));
    const auto mesh = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    require(rcBuildPolyMesh(&context, *contours, NavMeshLayout::kMostCorners, *mesh));
    if (mesh->npolys == 0) source.Fail("nothing is walkable");

    // An agent that is sent to ground it cannot reach would stand still for good.
    NavMeshLayout layout = LayoutOf(*mesh);
    // One connected piece is demanded unless the source sets a higher number.
    if (const auto islands = IslandsOf(layout); islands.size() > source.NumberOr("islands", 1)) {
        source.Fail(fmt::format("the ground falls into {} islands, at {}", islands.size(), fmt::join(islands, ", ")));
    }
    return layout;
}

}  // namespace Bake
