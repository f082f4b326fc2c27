/*
 * Gathers flat triangles into one vertex and one index array, and cuts the indices into batches of
 * one state each. Whatever is added ends in AddIndices, which opens a batch when the current state
 * differs from the last batch's. So painting order is kept, and a state has to be set before its
 * geometry.
 */
#include "platform/render/draw_list.h"

namespace Platform {

bool DrawState::operator==(const DrawState& other) const {
    const bool sameClip = clip && other.clip ? clip->min == other.clip->min && clip->max == other.clip->max
                                             : clip.has_value() == other.clip.has_value();
    return sameClip && texture == other.texture && stencil == other.stencil &&
           stencilReference == other.stencilReference && blend == other.blend && depthTest == other.depthTest;
}

void DrawList::SetState(const DrawState& state) {
    _state = state;
}

void DrawList::AddQuad(const std::array<FlatVertex, 4>& corners) {
    static constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(corners, kQuad);
}

void DrawList::AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    // The vertex count is read before the insert changes it. After one quad it is 4, so the next
    // quad's indices become 4, 5, 6, 4, 6, 7.
    AddIndices(indices, _vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::Append(const DrawList& other, const std::optional<Bounds>& clip) {
    for (const Batch& batch : other._batches) {
        // The last batch's state stays current after the loop, so set a state again before adding
        // more.
        _state = batch.state;
        if (!_state.clip) _state.clip = clip;
        AddIndices(std::span(other._indices).subspan(batch.firstIndex, batch.indexCount), _vertices.size());
    }
    _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _state = {};
}

void DrawList::AddIndices(std::span<const std::uint32_t> indices, std::uint32_t firstVertex) {
    if (indices.empty()) return;
    if (_batches.empty() || _batches.back().state != _state) {
        _batches.push_back({.state = _state, .firstIndex = static_cast<std::uint32_t>(_indices.size())});
    }
    for (const std::uint32_t index : indices) _indices.push_back(firstVertex + index);
    _batches.back().indexCount += indices.size();
}

}  // namespace Platform
