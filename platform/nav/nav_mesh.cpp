/*
 * Turns a layout of grid corners and polygons into a Detour mesh, and answers nearest-point and
 * path queries on it. The layout is validated first, as the building code indexes arrays by its
 * numbers. A path query snaps both ends to polygons and then connects them with straight legs.
 * Enabled surfaces offer their mesh through a shared set, from which the current one is taken;
 * without one, the queries give empty answers.
 */
#include "platform/nav/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/scene/active_set.h"

namespace Platform {
namespace {

const AssetType<NavMesh> kNavMeshType("NavMesh");
const ComponentType<NavSurface> kNavSurfaceType("NavSurface");

constexpr int kAreaIds = 32;
// When a search uses up its nodes, Detour returns the path to the best polygon found so far.
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512;
constexpr unsigned short kNoIndex = 0xffff;
/// Steep enough that an agent leaves masked-out ground by the shortest way.
constexpr float kMaskedOutCost = 50;
// Caps the reach of a query, as `NavAgent` passes the largest float for no limit.
constexpr float kAnyDistance = 1e4f;

void Require(bool condition) {
    if (!condition) throw std::runtime_error("malformed navigation mesh");
}

void Validate(const NavMeshLayout& layout) {
    const auto within = [](const std::vector<int>& values, int low, std::size_t end) {
        return std::ranges::all_of(values, [&](int value) { return value >= low && value < static_cast<int>(end); });
    };
    Require(layout.cellSize > 0 && layout.cells.size() % 2 == 0 && within(layout.cells, 0, kNoIndex));
    // Detour takes the top bit of a neighbour's 16-bit index as the mark of a border, so polygon
    // numbers have to stay below it.
    Require(!layout.polygons.empty() && layout.polygons.size() < kNoIndex / 2);
    for (const NavMeshLayout::Polygon& polygon : layout.polygons) {
        Require(polygon.corners.size() >= 3 && polygon.corners.size() <= NavMeshLayout::kMostCorners);
        Require(polygon.neighbours.size() == polygon.corners.size() && polygon.area >= 0 && polygon.area < kAreaIds);
        Require(within(polygon.corners, 0, layout.cells.size() / 2));
        Require(within(polygon.neighbours, -1, layout.polygons.size()));
    }
}

}  // namespace

/// The path finder. Its polygon flags have 16 bits and masks have 32, so each area id in use is given a flag.
class NavMesh::Search {
public:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    explicit Search(const NavMeshLayout& layout) {
        // Flags go out in order of first use: polygons of areas 0, 3 and 0 give area 0 the flag 1
        // and area 3 the flag 2. Areas the mesh lacks keep 0.
        int flagsUsed = 0;
        for (const NavMeshLayout::Polygon& polygon : layout.polygons) {
            if (_flagOfArea[polygon.area] != 0) continue;
            Require(flagsUsed < NavMeshLayout::kMostAreas);
            _flagOfArea[polygon.area] = 1 << flagsUsed++;
        }
        BuildMesh(layout);
        Require(dtStatusSucceed(_query.init(&_mesh, kSearchNodes)));
    }

    std::optional<Spot> Nearest(Vec3 position, float maxDistance, AreaMask areas) const {
        const dtQueryFilter filter = FilterFor(areas);
        // Nearly every question is about a point on or beside the mesh, which a small box answers faster.
        for (const float reach : {std::min(maxDistance, 1.f), maxDistance}) {
            Spot spot;
            const Vec3 extents(reach);
            _query.findNearestPoly(&position.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
            // The box reaches farther at its corners than `reach`. A point 0.9 off in both x and z
            // is 1.27 away, so the small box does not settle it: something nearer may lie outside,
            // and the wide search decides.
            if (spot.polygon != 0 && glm::distance(spot.point, position) <= reach) return spot;
        }
        return std::nullopt;
    }

    std::vector<Vec3> Connect(const Spot& from, const Spot& to, AreaMask areas) const {
        dtQueryFilter filter = FilterFor(areas);
        unsigned char startArea = 0;
        _mesh.getPolyArea(from.polygon, &startArea);
        // An agent may stand on ground that its mask excludes. Its area is then admitted for this
        // search, or the way out could not cross a second polygon of it; each unit of length there
        // counts like 50 elsewhere.
        if ((areas >> startArea & 1) == 0) {
            filter = FilterFor(areas | 1u << startArea);
            filter.setAreaCost(startArea, kMaskedOutCost);
        }

        std::array<dtPolyRef, kLongestPath> polygons;
        int polygonCount = 0;
        _query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, polygons.data(), &polygonCount,
                        kLongestPath);
        if (polygonCount == 0) return {from.point};

        Vec3 end = to.point;
        // The path stops short when the goal cannot be reached or the path is too long. It then
        // ends at the point of its last polygon that is nearest to the goal.
        if (const dtPolyRef last = polygons[polygonCount - 1]; last != to.polygon) {
            _query.closestPointOnPoly(last, &to.point.x, &end.x, nullptr);
        }

        std::vector<Vec3> corners(polygonCount + 2);
        int cornerCount = 0;
        _query.findStraightPath(&from.point.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                                &cornerCount, static_cast<int>(corners.size()));
        // At least one corner remains, so that `back` is valid, and the last is set to the exact
        // end.
        corners.resize(std::max(cornerCount, 1), from.point);
        corners.back() = end;
        return corners;
    }

private:
    dtQueryFilter FilterFor(AreaMask areas) const {
        unsigned short flags = 0;
        for (int area = 0; area < kAreaIds; ++area) {
            // If areas 0 and 3 hold the flags 1 and 2, a mask of bits 0 and 3 gives 1 | 2 = 3. A
            // polygon passes when it shares a flag with the filter.
            if (areas >> area & 1) flags |= _flagOfArea[area];
        }
        dtQueryFilter filter;
        filter.setIncludeFlags(flags);
        return filter;
    }

    void BuildMesh(const NavMeshLayout& layout) {
        constexpr int kCorners = NavMeshLayout::kMostCorners;
        std::vector<unsigned short> vertices;
        Vec3 farthest = layout.origin + kUp;
        for (std::size_t i = 0; i < layout.cells.size(); i += 2) {
            for (const int cell : {layout.cells[i], 0, layout.cells[i + 1]}) vertices.push_back(cell);
            farthest = glm::max(farthest, layout.Corner(static_cast<int>(i / 2)));
        }

        std::vector<unsigned short> polygons, flags;
        std::vector<unsigned char> areas;
        for (const NavMeshLayout::Polygon& polygon : layout.polygons) {
            // Each polygon takes twice `kCorners` slots: its corners, padded, then its neighbours,
            // padded the same way.
            for (const std::vector<int>* indices : {&polygon.corners, &polygon.neighbours}) {
                polygons.insert(polygons.end(), indices->begin(), indices->end());  // -1 becomes kNoIndex.
                polygons.insert(polygons.end(), kCorners - indices->size(), kNoIndex);
            }
            flags.push_back(_flagOfArea[polygon.area]);
            areas.push_back(polygon.area);
        }

        dtNavMeshCreateParams params{};
        params.verts = vertices.data();
        params.vertCount = static_cast<int>(vertices.size() / 3);
        params.polys = polygons.data();
        params.polyFlags = flags.data();
        params.polyAreas = areas.data();
        params.polyCount = static_cast<int>(layout.polygons.size());
        params.nvp = kCorners;
        std::copy_n(glm::value_ptr(layout.origin), 3, params.bmin);
        std::copy_n(glm::value_ptr(farthest), 3, params.bmax);
        params.cs = params.ch = layout.cellSize;
        params.walkableHeight = 1;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        // With DT_TILE_FREE_DATA a mesh that accepts the data frees it; after a refusal it is
        // still ours, so it is freed before `Require` throws.
        const bool adopted = dtStatusSucceed(_mesh.init(data, size, DT_TILE_FREE_DATA));
        if (!adopted) dtFree(data);
        Require(adopted);
    }

    std::array<unsigned short, kAreaIds> _flagOfArea{};
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
};

void NavMeshLayout::Polygon::Fields(FieldVisitor& field) {
    field("corners", corners);
    field("neighbours", neighbours);
    field("area", area);
}

void NavMeshLayout::Fields(FieldVisitor& field) {
    field("origin", origin);
    field("cellSize", cellSize);
    field("cells", cells);
    field("polygons", polygons);
}

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

const NavMesh* NavMesh::Current() {
    const NavMesh* current = nullptr;
    // With several enabled surfaces, the last one visited wins, even if its mesh is empty.
    ActiveSet<NavSurface>::Get().ForEach([&](const NavSurface& surface) { current = surface.mesh.get(); });
    return current;
}

void NavMesh::Load(const AssetData& data, const FieldContext& context) {
    NavMeshLayout layout;
    FromJson(data.description, layout, context);
    Build(layout);
}

void NavMesh::Build(const NavMeshLayout& layout) {
    // This line and the next can throw, and do so before anything is replaced, so a bad layout
    // leaves the previous mesh and triangles in use.
    Validate(layout);
    _search = std::make_unique<Search>(layout);
    _triangles.clear();
    for (const NavMeshLayout::Polygon& polygon : layout.polygons) {
        const auto corner = [&](std::size_t i) { return layout.Corner(polygon.corners[i]); };
        // A fan around corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4).
        for (std::size_t i = 2; i < polygon.corners.size(); ++i) {
            _triangles.push_back({corner(0), corner(i - 1), corner(i), polygon.area});
        }
    }
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float maxDistance, AreaMask areas) const {
    const auto spot = _search ? _search->Nearest(position, std::min(maxDistance, kAnyDistance), areas) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to, AreaMask areas) const {
    constexpr float kOnTheEdge = 0.01f;
    if (!_search) return {};
    // Permitted ground within 0.01 is preferred, so an agent on the border of a masked-out area is
    // not taken to be inside it. Otherwise it starts from the nearest ground of any area, where it
    // really stands.
    auto start = _search->Nearest(from, kOnTheEdge, areas);
    if (!start) start = _search->Nearest(from, kAnyDistance, kAllAreas);
    const auto end = _search->Nearest(to, kAnyDistance, areas);
    return start && end ? _search->Connect(*start, *end, areas) : std::vector<Vec3>();
}

void NavSurface::Fields(FieldVisitor& field) {
    field("mesh", mesh);
}

void NavSurface::OnEnable() {
    ActiveSet<NavSurface>::Get().Add(*this);
}

void NavSurface::OnDisable() {
    ActiveSet<NavSurface>::Get().Remove(*this);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 position, float maxDistance, AreaMask areas) {
    const NavMesh* mesh = NavMesh::Current();
    return mesh ? mesh->SamplePosition(position, maxDistance, areas) : std::nullopt;
}

std::vector<NavTriangle> Navigation::CalculateTriangulation() {
    const NavMesh* mesh = NavMesh::Current();
    return mesh ? mesh->triangles() : std::vector<NavTriangle>();
}

}  // namespace Platform
