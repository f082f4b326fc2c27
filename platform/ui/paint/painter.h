#pragma once

#include <memory>
#include <optional>

#include "platform/render/draw_list.h"

namespace Platform {

/// What a node's ancestors add to its look.
struct PaintState {
    Color tint = kWhite;
    float grey = 0;
    std::optional<Mat4> warp;        ///< Applied in world space; rays do not follow it.
    std::optional<Bounds> clip;      ///< In world space.
    std::uint8_t maskReference = 0;  ///< What the stencil masks above wrote; 0 under none.
};

/// Adds one graphic's shapes, given in its node's space, to a draw list.
class Painter {
public:
    /// A point of a shape, and the point of the texture that shows there.
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// The value of a distance field on the edge of its shape.
    static constexpr float kFieldEdge = 0.5f;

    Painter(DrawList& list, const PaintState& state, const Mat4& worldMatrix, Stencil stencil);

    /// Before the first shape, and for all that follow. Null draws plain colour.
    void UseTexture(const std::shared_ptr<Texture>& texture);

    /// An upright rectangle from its bottom left corner to its top right one.
    void AddQuad(Corner low, Corner high, Color color, float edge = kFieldEdge);
    void AddTriangle(Corner a, Corner b, Corner c, Color color);

private:
    FlatVertex MakeVertex(Corner corner, Color32 color, float edge) const;

    DrawList& _list;
    Mat4 _matrix;
    Color _tint;
    float _grey;
    DrawState _drawState;
    bool _hasSetState = false;
};

}  // namespace Platform
