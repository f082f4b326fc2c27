#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/blend.h"
#include "platform/render/color32.h"

namespace Platform {

class Texture;

struct FlatVertex {
    Vec3 position{0};  ///< In the world.
    Vec2 uv{0};        ///< (0, 0) is the top left of the texture.
    Color32 color;
    float edge = 0.5f;  ///< On a distance field: the value, 0..1, above which it is filled. Lower is bolder.
    float grey = 0;     ///< 1 drains all colour.
};

enum class Stencil {
    Off,
    Write,     ///< Draws no colour; marks with the reference wherever the texture is at least half opaque.
    Equal,     ///< Draws only where the mark is the reference. Marks start at 0 for each camera.
    NotEqual,  ///< Draws only where it is not.
};

/// All that the triangles of one draw call share.
struct DrawState {
    /// Null draws the plain vertex colour; one of `PixelFormat::Field` is drawn as a distance field.
    std::shared_ptr<Texture> texture;
    /// Two opposite corners, in the world, of an upright rectangle outside which nothing is drawn.
    std::optional<Bounds> clip;
    Stencil stencil = Stencil::Off;
    std::uint8_t stencilReference = 0;
    Blend blend = Blend::Alpha;
    bool depthTest = true;  ///< Whether solid meshes in front hide it.

    bool operator==(const DrawState& other) const;
};

/// Unlit, two-sided triangles in painting order: canvases, sprites, particles and shadows. Neighbours with the same
/// state make one draw call.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    /// For all that is added from now on.
    void SetState(const DrawState& state);

    /// The corners go round the quad, either way.
    void AddQuad(const std::array<FlatVertex, 4>& corners);
    /// The indices count from the first of these vertices.
    void AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    /// Adds another list with its own states. A clip, when given, serves the batches that have none.
    void Append(const DrawList& other, const std::optional<Bounds>& clip = {});
    void Clear();

    const std::vector<FlatVertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const std::vector<Batch>& batches() const { return _batches; }

private:
    void AddIndices(std::span<const std::uint32_t> indices, std::uint32_t firstVertex);

    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    DrawState _state;
};

}  // namespace Platform
