/*
 * Turns shapes in a node's space into tinted world-space vertices for a draw list. The constructor
 * fixes the matrix, tint and draw state for one graphic; `UseTexture` sends that state to the
 * list, so it must be called before the first shape and again when the texture changes.
 */
#include "platform/ui/paint/painter.h"

namespace Platform {

Painter::Painter(DrawList& list, const PaintState& state, const Mat4& worldMatrix, Stencil stencil)
    : _list(list),
      _matrix(state.warp ? *state.warp * worldMatrix : worldMatrix),
      _tint(state.tint),
      _grey(state.grey),
      _drawState{.clip = state.clip, .stencil = stencil, .stencilReference = state.maskReference} {}

void Painter::UseTexture(const std::shared_ptr<Texture>& texture) {
    // The flag matters for a first call with null: the texture is null from the start, and the
    // comparison alone would skip sending the state.
    if (_hasSetState && texture == _drawState.texture) return;
    _hasSetState = true;
    _drawState.texture = texture;
    _list.SetState(_drawState);
}

void Painter::AddQuad(Corner low, Corner high, Color color, float edge) {
    const Color32 tinted = color * _tint;
    const Corner topLeft{{low.position.x, high.position.y}, {low.uv.x, high.uv.y}};
    const Corner bottomRight{{high.position.x, low.position.y}, {high.uv.x, low.uv.y}};
    // The corners go round the rectangle: bottom left, top left, top right, bottom right.
    _list.AddQuad({MakeVertex(low, tinted, edge), MakeVertex(topLeft, tinted, edge), MakeVertex(high, tinted, edge),
                   MakeVertex(bottomRight, tinted, edge)});
}

void Painter::AddTriangle(Corner a, Corner b, Corner c, Color color) {
    constexpr std::uint32_t kIndices[] = {0, 1, 2};
    const Color32 tinted = color * _tint;
    const FlatVertex vertices[] = {MakeVertex(a, tinted, kFieldEdge), MakeVertex(b, tinted, kFieldEdge),
                                   MakeVertex(c, tinted, kFieldEdge)};
    _list.AddTriangles(vertices, kIndices);
}

FlatVertex Painter::MakeVertex(Corner corner, Color32 color, float edge) const {
    // The full product for a point with z = 0 and w = 1, so the third column drops out.
    const Vec4 position = _matrix[0] * corner.position.x + _matrix[1] * corner.position.y + _matrix[3];
    return {position, corner.uv, color, edge, _grey};
}

}  // namespace Platform
