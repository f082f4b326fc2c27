/*
 * Holds a mesh's vertices and indices, and regroups its triangles into pieces that can be culled
 * and drawn on their own. Building from vectors and loading baked bytes both end in
 * SplitIntoPieces, which checks the indices, measures the bounds and rewrites the index order so
 * that each piece is one run. ToData writes the vertices and then the indices into one block of
 * bytes, and Load takes them back in that order.
 */
#include "platform/render/mesh.h"

#include <cstring>
#include <map>
#include <span>

namespace Platform {
namespace {

const AssetType<Mesh> kMeshType("Mesh");

/// Below this a second draw call costs more than culling saves.
constexpr std::size_t kFewestTrianglesToSplit = 3000;
constexpr float kPieceSide = 14;

// Measures only the vertices that the indices name. It starts from the first of them, so that the
// origin is not drawn into the box.
Bounds BoundsOf(const std::vector<MeshVertex>& vertices, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return {};
    Bounds bounds{vertices[indices[0]].position, vertices[indices[0]].position};
    for (const std::uint32_t index : indices) {
        bounds.min = glm::min(bounds.min, vertices[index].position);
        bounds.max = glm::max(bounds.max, vertices[index].position);
    }
    return bounds;
}

/// What the triangles of one piece have in common.
struct PieceKey {
    bool isTranslucent = false;
    bool hasUv = false;
    std::optional<std::pair<int, int>> cell;

    // SplitIntoPieces sorts its pieces by this, field by field: solid before translucent, then
    // without a picture before with one, then triangles outside the cells before those in them.
    auto operator<=>(const PieceKey&) const = default;
};

PieceKey KeyOf(const std::vector<MeshVertex>& vertices, std::span<const std::uint32_t> triangle, bool useCells) {
    PieceKey key;
    for (const std::uint32_t index : triangle) {
        // One such vertex is enough to decide for the whole triangle.
        key.isTranslucent |= vertices[index].color.a < 255;
        key.hasUv |= vertices[index].uv != kNoPicture;
    }
    if (!useCells) return key;

    // A triangle wider than a cell stays out of the cells, whose boxes it would swell.
    const Bounds box = BoundsOf(vertices, triangle);
    // Cells are columns that ignore height. Rounding down matters below zero: a centre at -3 falls
    // into cell -1, where cutting off the fraction would put it in cell 0 and make that one twice
    // as wide.
    const Vec3 cell = box.center() / kPieceSide;
    if (std::max(box.size().x, box.size().z) < kPieceSide) key.cell = {FloorToInt(cell.x), FloorToInt(cell.z)};
    return key;
}

// Copies memory as it lies, so the layout of MeshVertex is part of the baked form: changing it
// makes older baked meshes unreadable.
template <class T>
void AppendBytes(std::vector<std::uint8_t>& bytes, const std::vector<T>& values) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(values.data());
    bytes.insert(bytes.end(), first, first + values.size() * sizeof(T));
}

// Takes the values off the front of the bytes and moves the span past them, ready for the next
// call.
template <class T>
std::vector<T> TakeValues(std::span<const std::uint8_t>& bytes, const Json& countJson) {
    const auto count = static_cast<std::size_t>(countJson.AsInt64());
    // A negative count has become a huge one by now and fails here too. Dividing the size, rather
    // than multiplying the count, cannot overflow.
    if (count > bytes.size() / sizeof(T)) throw JsonError("the mesh is cut short");

    std::vector<T> values(count);
    if (count > 0) std::memcpy(values.data(), bytes.data(), count * sizeof(T));
    bytes = bytes.subspan(count * sizeof(T));
    return values;
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::shared_ptr<Texture> picture)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _picture(std::move(picture)) {
    SplitIntoPieces();
}

void Mesh::Load(const AssetData& data, const FieldContext& context) {
    std::span<const std::uint8_t> bytes = data.bytes;
    _vertices = TakeValues<MeshVertex>(bytes, data.description["vertices"]);
    _indices = TakeValues<std::uint32_t>(bytes, data.description["indices"]);
    FromJson(data.description["picture"], _picture, context);
    SplitIntoPieces();
}

AssetData Mesh::ToData() const {
    AssetData data{.type = "Mesh"};
    data.description.Set("vertices", _vertices.size());
    data.description.Set("indices", _indices.size());
    if (_picture) data.description.Set("picture", _picture->path());
    AppendBytes(data.bytes, _vertices);
    AppendBytes(data.bytes, _indices);
    return data;
}

void Mesh::SplitIntoPieces() {
    const auto isOutOfRange = [&](std::uint32_t index) { return index >= _vertices.size(); };
    // This has to come first: BoundsOf and KeyOf look up vertices without checking.
    if (_indices.size() % 3 != 0 || std::any_of(_indices.begin(), _indices.end(), isOutOfRange)) {
        throw JsonError("the indices of the mesh do not make triangles of its vertices");
    }
    _bounds = BoundsOf(_vertices, _indices);
    const Vec3 size = _bounds.size();
    // Cells are used from 3000 triangles on, and only if the longer horizontal side is above 28.
    const bool isLarge = _indices.size() / 3 >= kFewestTrianglesToSplit && std::max(size.x, size.z) > 2 * kPieceSide;

    std::map<PieceKey, std::vector<std::uint32_t>> groups;
    for (std::size_t first = 0; first < _indices.size(); first += 3) {
        const std::span<const std::uint32_t> triangle(&_indices[first], 3);
        const PieceKey key = KeyOf(_vertices, triangle, isLarge);
        std::vector<std::uint32_t>& group = groups[key];
        // Triangles of one piece keep their order among themselves.
        group.insert(group.end(), triangle.begin(), triangle.end());
    }

    _indices.clear();
    _pieces.clear();
    for (const auto& [key, group] : groups) {
        // The run starts where the indices written so far end: groups of 6 and 9 indices start at
        // 0 and 6.
        _pieces.push_back({.firstIndex = static_cast<std::uint32_t>(_indices.size()),
                           .indexCount = static_cast<std::uint32_t>(group.size()),
                           .bounds = BoundsOf(_vertices, group),
                           .isTranslucent = key.isTranslucent,
                           .hasUv = key.hasUv});
        _indices.insert(_indices.end(), group.begin(), group.end());
    }
}

}  // namespace Platform
