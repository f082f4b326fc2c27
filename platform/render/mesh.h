#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/color32.h"
#include "platform/render/texture.h"

namespace Platform {

/// The uv of a vertex that shows its own colour only.
inline constexpr Vec2 kNoPicture{-1, -1};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    Vec2 uv = kNoPicture;
    Color32 color;
};

/// Coloured triangles, clockwise seen from the front; the asset type "Mesh". It never changes once it is in use.
///
/// Triangles with a vertex that is not opaque (shadows, water, glass) are blended over everything solid, in their
/// order, whatever the material. A large mesh is culled piece by piece, so merge freely.
class Mesh : public Asset {
public:
    Mesh() = default;
    /// Throws for an index out of range.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
         std::shared_ptr<Texture> picture = nullptr);

    void Load(const AssetData& data, const FieldContext& context) override;
    /// The baked form. Its "picture" is the path of the picture, such as "some/atlas#page:0".
    AssetData ToData() const;

    const std::vector<MeshVertex>& vertices() const { return _vertices; }
    /// Three to a triangle, in the order of the pieces.
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const Bounds& bounds() const { return _bounds; }

    /// Laid over the vertex colours by its alpha, unless the material brings a texture of its own. So one material
    /// serves meshes with many pictures.
    const std::shared_ptr<Texture>& picture() const { return _picture; }

    /// A run of indices that is culled and drawn as one.
    struct Piece {
        std::uint32_t firstIndex = 0, indexCount = 0;
        Bounds bounds;
        bool isTranslucent = false;
        bool hasUv = false;  ///< Sampling a picture is dear, so the triangles that need it are kept apart.
    };
    const std::vector<Piece>& pieces() const { return _pieces; }

private:
    void SplitIntoPieces();

    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::shared_ptr<Texture> _picture;
    Bounds _bounds;
    std::vector<Piece> _pieces;
};

}  // namespace Platform
