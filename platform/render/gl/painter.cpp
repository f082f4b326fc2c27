/*
 * Paints a stack of cameras with as few draw calls and clears as it can. A frame goes through
 * BeginFrame, Clear, Collect and then Paint for each place from the one Collect returned. Collect
 * fills a queue per camera and Paint empties it: runs of flat items are merged into `_flatList`,
 * runs of like meshes are drawn as instances. `_hasDepth` and `_hasStencil` tell whether those
 * buffers hold anything valid yet; they are cleared only on first need. Colours are premultiplied
 * by alpha throughout.
 */
#include "platform/render/gl/painter.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_access.hpp>
#include <ranges>

#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace Platform {
namespace {

using Item = RenderQueue::Item;

/// A line around a mesh is its silhouette, shifted so many ways. That suits any shape, and is as wide all round.
constexpr int kOutlineShifts = 12;
/// An outlined mesh covers its own line, so it has to come in front of its neighbours too.
constexpr float kOutlinedPull = 0.5f;
// The alpha says how far a mesh's vertex colour is mixed towards this: 0.5 goes half way.
constexpr Color kGhostWash{0.85f, 0.96f, 1, 0.5f};
// With no sun and full ambient light the shade comes down to the tint alone, whatever way a face
// looks.
constexpr Lighting kNoLighting{.sun = kBlack, .ambient = kWhite};

void SetBlend(Blend blend) {
    SetCapability(GL_BLEND, blend != Blend::Opaque);
    // Added light leaves the coverage of what is under it alone.
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    // The shaders have already multiplied colour by alpha, so the source factor is one.
    // Multiplying again would darken soft edges.
    if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetColorWrite(bool isOn) {
    glColorMask(isOn, isOn, isOn, isOn);
}

void SetPremultiplied(GLint uniform, const Color& color) {
    glUniform4f(uniform, color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

// While an index buffer is bound, GL takes this pointer as an offset in bytes: index 6 is byte 24.
const void* IndexOffset(std::uint32_t firstIndex) {
    return reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
}

ProgramId ProgramFor(const DrawState& state) {
    if (!state.texture) return ProgramId::Solid;
    if (state.texture->format() == PixelFormat::Field) return ProgramId::Text;
    // Only the cutout program discards pixels. With the sprite program the transparent parts of a
    // picture would be marked in the stencil too.
    return state.stencil == Stencil::Write ? ProgramId::Cutout : ProgramId::Sprite;
}

/// Calls `paint` for each run of flat items, and for each run of meshes that make one draw call.
template <class Paint>
void ForEachRun(std::span<const Item> items, Paint paint) {
    for (auto first = items.begin(); first != items.end();) {
        // The search starts after `first`, so a run has at least one item and the loop always
        // moves on. Flat items of different states may share a run, as the draw list splits them
        // into batches again.
        const auto last = std::find_if_not(first + 1, items.end(), [&](const Item& item) {
            return first->flat ? item.flat != nullptr : first->BatchesWith(item);
        });
        paint(std::span(first, last));
        first = last;
    }
}

}  // namespace

GlPainter::GlPainter() {
    // The vertex array remembers the buffer and the layout but not the contents, so this is done
    // once and PaintFlatList just refills the buffer.
    glBindVertexArray(_flatInputs);
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
    PointInput<FlatVertex>(kPosition, 3, GL_FLOAT, offsetof(FlatVertex, position));
    PointInput<FlatVertex>(kUv, 2, GL_FLOAT, offsetof(FlatVertex, uv));
    PointInput<FlatVertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
    // Reads `edge` and `grey` as one pair, so they have to stay neighbours in FlatVertex.
    PointInput<FlatVertex>(kNormalOrEffect, 2, GL_FLOAT, offsetof(FlatVertex, edge));
}

void GlPainter::BeginFrame(glm::ivec2 surfaceSize) {
    _surfaceSize = surfaceSize;
    _stats = {};
    _resources.DropUnused();
    glDisable(GL_DITHER);
    // Equal depth has to pass, because a ghost is drawn twice in the same place: first its depth,
    // then its colour.
    glDepthFunc(GL_LEQUAL);
}

void GlPainter::Clear(const Color& color) {
    // A clear obeys the scissor and the colour mask, and earlier draws may have left either one
    // restricting it.
    glDisable(GL_SCISSOR_TEST);
    SetColorWrite(true);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    ForgetDepth();
}

std::size_t GlPainter::Collect(std::span<Camera* const> stack) {
    while (_queues.size() < stack.size()) _queues.emplace_back();
    std::size_t firstSeen = 0;
    for (std::size_t place = 0; place < stack.size(); ++place) {
        _queues[place].Collect(*stack[place]);
        // A later cover replaces an earlier one: if places 1 and 2 both hide what is below,
        // painting starts at 2.
        if (HidesAllBelow(_queues[place])) firstSeen = place;
    }
    // The first frame of a camera compiles and uploads what it needs; that is better done while it is still hidden.
    const auto isNew = [this](const Camera* camera) { return !_paintedCameras.contains(camera->id()); };
    // One unpainted camera below the cover sends the start back to 0, so the whole stack is
    // painted. Paint then notes the ids, and the next frame can skip them.
    if (std::any_of(stack.begin(), stack.begin() + firstSeen, isNew)) firstSeen = 0;
    // Paint empties the queues it paints; the skipped ones are emptied here.
    for (std::size_t place = 0; place < firstSeen; ++place) {
        Upload(_queues[place].items());
        _queues[place].Clear();
    }
    return firstSeen;
}

void GlPainter::Upload(Items items) {
    // Whatever appears under the cover later shows without a stall once it is uncovered.
    for (const Item& item : items) {
        if (item.flat) {
            for (const DrawList::Batch& batch : item.flat->batches()) {
                if (batch.state.texture) _resources.Bind(batch.state.texture);
            }
            continue;
        }
        _resources.Bind(item.draw.mesh);
        const std::shared_ptr<Texture>& picture = item.draw.material->texture;
        // Has to choose as PaintSurfaces does, the material's texture before the mesh's own, or
        // the wrong picture would be made ready.
        const std::shared_ptr<Texture>& shown = picture ? picture : item.draw.mesh->picture();
        if (shown && item.piece->hasUv) _resources.Bind(shown);
    }
    // An index buffer binding is stored in the bound vertex array, so none is left bound for later
    // calls to change.
    glBindVertexArray(0);
}

void GlPainter::Paint(std::size_t place) {
    // SetClip and the mesh painters read the camera through this pointer, so it is set before any
    // painting and is null outside Paint.
    _queue = &_queues[place];
    const Camera& camera = _queue->camera();
    _paintedCameras.insert(camera.id());
    if (camera.clearMode() == ClearMode::Depth) ForgetDepth();
    _hasStencil = false;
    _lighting = SunLight::LightingFor(camera.cullingMask());

    const Material* replacement = camera.replacement().get();
    if (replacement && replacement->shader == Shader::Outline) {
        PaintHollowOutlines(_queue->items(), *replacement);
    } else {
        PaintItems(_queue->items());
    }
    if (camera.overlay()) PaintOverlay(*camera.overlay());

    _queue->Clear();
    _queue = nullptr;
    // Off also turns colour writes back on, which a last batch that marks the stencil leaves off.
    SetStencil(Stencil::Off, 0);
    glBindVertexArray(0);
}

bool GlPainter::HidesAllBelow(const RenderQueue& queue) const {
    // Without clearing depth, what was drawn below might still stand in front of the picture.
    const Camera& camera = queue.camera();
    if (camera.clearMode() == ClearMode::Nothing || camera.replacement()) return false;
    for (const Item& item : queue.items()) {
        // Meshes and clipped items are never taken for a cover.
        if (!item.flat || item.clip) continue;
        for (const DrawList::Batch& batch : item.flat->batches()) {
            if (CoversTheView(*item.flat, batch, queue.viewProjection())) return true;
        }
    }
    return false;
}

bool GlPainter::CoversTheView(const DrawList& list, const DrawList::Batch& batch, const Mat4& viewProjection) const {
    const DrawState& state = batch.state;
    // Having no texture counts as opaque here, since the alpha of each corner is tested further
    // down.
    const bool isOpaque = !state.texture || (state.texture->format() == PixelFormat::Rgba &&
                                             !state.texture->isRenderTarget() && _resources.IsOpaque(*state.texture));
    const bool isPlain =
        state.stencil == Stencil::Off && !state.clip && (state.blend == Blend::Alpha || state.blend == Blend::Opaque);
    if (!isOpaque || !isPlain) return false;

    // Only a quad as `DrawList::AddQuad` makes it, upright on the screen.
    constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    // Leaves room for rounding: a quad from -0.9999 to 0.9999 still counts as reaching the edges
    // at -1 and 1.
    constexpr float kReach = 1 - 1e-4f;
    const std::vector<std::uint32_t>& indices = list.indices();
    // Looks at six indices at a time from the start of the batch. A quad out of step with that is
    // missed, which costs some painting but hides nothing wrongly.
    for (std::uint32_t first = batch.firstIndex; first + 6 <= batch.firstIndex + batch.indexCount; first += 6) {
        const std::uint32_t corner = indices[first];
        // With a first index of 8, the six have to be 8, 9, 10, 8, 10, 11.
        const bool isQuad =
            std::ranges::all_of(std::views::iota(0, 6), [&](int i) { return indices[first + i] == corner + kQuad[i]; });
        if (!isQuad) continue;

        std::array<Vec2, 4> points;
        bool isSolid = true;
        for (std::uint32_t i = 0; i < 4; ++i) {
            const FlatVertex& vertex = list.vertices()[corner + i];
            const Vec4 clip = viewProjection * Vec4(vertex.position, 1);
            // A corner with w of 0 or less is not in front of the camera, and its divided position
            // would mean nothing.
            isSolid = isSolid && vertex.color.a == 255 && clip.w > 0;
            points[i] = Vec2(clip) / clip.w;
        }
        if (!isSolid) continue;
        // Turn 0 wants sides 0 and 2 level and the others upright; turn 1 wants the reverse. For
        // (-1,-1), (-1,1), (1,1), (1,-1) side 0 is upright, so turn 1 fits.
        const auto isUpright = [&](int turn) {
            for (int side = 0; side < 4; ++side) {
                const Vec2 along = points[(side + 1) % 4] - points[side];
                if (std::abs((side + turn) % 2 == 0 ? along.y : along.x) > 1e-5f) return false;
            }
            return true;
        };
        // The test below looks at the box around the quad. A tilted quad can have a box that fills
        // the view while leaving its corners open.
        if (!isUpright(0) && !isUpright(1)) continue;
        Vec2 low = points[0], high = points[0];
        for (const Vec2 point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        if (low.x <= -kReach && low.y <= -kReach && high.x >= kReach && high.y >= kReach) return true;
    }
    return false;
}

void GlPainter::PaintItems(Items items) {
    ForEachRun(items, [this](Items run) { run.front().flat ? PaintFlats(run) : PaintMeshes(run); });
}

void GlPainter::PaintFlats(Items items) {
    // Each item brings its own clip, and neighbours that end up with the same state share a draw
    // call.
    for (const Item& item : items) _flatList.Append(*item.flat, item.clip);
    PaintFlatList(_queue->viewProjection());
}

void GlPainter::PaintOverlay(const Material& material) {
    const std::shared_ptr<Texture> texture = material.values.GetTexture("_RTTex");
    if (!texture) return;

    _flatList.SetState({.texture = texture, .depthTest = false});
    // With the identity matrix these corners are the corners of the view. The bottom ones take v =
    // 1, because v counts from the top of the texture.
    _flatList.AddQuad({{{{-1, -1, 0}, {0, 1}, material.color},
                        {{-1, 1, 0}, {0, 0}, material.color},
                        {{1, 1, 0}, {1, 0}, material.color},
                        {{1, -1, 0}, {1, 1}, material.color}}});
    PaintFlatList(Mat4(1));
}

void GlPainter::PaintFlatList(const Mat4& viewProjection) {
    // Has to come before the index buffer is filled, as that binding goes into the bound vertex
    // array.
    glBindVertexArray(_flatInputs);
    FillBuffer(GL_ARRAY_BUFFER, _flatVertices, _flatList.vertices(), GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _flatIndices, _flatList.indices(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    // Flat geometry can be hidden by meshes but leaves no depth itself; among flat items the
    // painting order decides.
    glDepthMask(GL_FALSE);

    for (const DrawList::Batch& batch : _flatList.batches()) {
        const DrawState& state = batch.state;
        if (state.texture) _resources.Bind(state.texture);
        Use(ProgramFor(state), viewProjection);
        // Comes before SetClip, because the first use of the stencil switches the scissor off to
        // clear the whole buffer.
        SetStencil(state.stencil, state.stencilReference);
        SetClip(state.clip);
        SetBlend(state.blend);
        // Until a mesh has had the depth cleared, the buffer holds leftovers that must not be
        // tested against.
        SetCapability(GL_DEPTH_TEST, state.depthTest && _hasDepth);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, IndexOffset(batch.firstIndex));
        ++_stats.drawCalls;
        _stats.triangles += batch.indexCount / 3;
    }
    _flatList.Clear();
}

void GlPainter::PaintMeshes(Items instances) {
    // The clear needs the depth mask on and the scissor off; BindInstances sets the scissor again
    // afterwards. Stencil marks this camera has already made are spared.
    if (!_hasDepth) {
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        // The two share their memory, and clearing both is the quicker.
        glClear(GL_DEPTH_BUFFER_BIT | (_hasStencil ? 0 : GL_STENCIL_BUFFER_BIT));
        _hasDepth = true;
    }
    BindInstances(instances);
    if (instances.front().isOutline) {
        PaintLineAround(instances);
    } else {
        PaintSurfaces(instances);
    }
}

void GlPainter::PaintSurfaces(Items instances) {
    const Item& first = instances.front();
    // The first instance speaks for the whole run, here and in BindInstances.
    const Material& material = *first.draw.material;
    const std::shared_ptr<Texture>& picture = material.texture ? material.texture : first.draw.mesh->picture();
    const bool showsPicture = picture && first.piece->hasUv;
    if (showsPicture) _resources.Bind(picture);

    const Program& program = Use(showsPicture ? ProgramId::PictureMesh : ProgramId::Mesh, _queue->viewProjection());
    const bool isGhost = material.shader == Shader::Ghost;
    const Lighting& lighting = material.shader == Shader::Lit || isGhost ? _lighting : kNoLighting;
    const Vec3 toSun = Normalized(lighting.toSun);
    const Color wash = material.values.GetColor("_Wash", isGhost ? kGhostWash : kClear);
    glUniform3f(program.toSun, toSun.x, toSun.y, toSun.z);
    glUniform3f(program.sunColor, lighting.sun.r, lighting.sun.g, lighting.sun.b);
    glUniform3f(program.ambientColor, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    glUniform4f(program.wash, wash.r, wash.g, wash.b, wash.a);

    SetCapability(GL_DEPTH_TEST, material.depthTest);
    // The material's explicit choice wins. Without one, only opaque pieces write depth, so a
    // translucent one does not block what is painted behind it later.
    glDepthMask(material.depthWrite.value_or(material.blend == Blend::Opaque && !first.piece->isTranslucent));
    SetBlend(first.blend);
    if (isGhost) {
        // Depth goes first, so that the inner parts do not show through.
        glDepthMask(GL_TRUE);
        SetColorWrite(false);
        DrawInstances(instances);
        SetColorWrite(true);
    }
    DrawInstances(instances);
}

void GlPainter::PaintLineAround(Items instances) {
    const Material& material = *instances.front().draw.material;
    const Program& program = Use(ProgramId::Silhouette, _queue->viewProjection());
    SetPremultiplied(program.wash, material.values.GetColor("_OutlineColor"));
    SetBlend(Blend::Opaque);
    // With the test off GL writes no depth either, so the line cannot hide the mesh that is
    // painted after it.
    glDisable(GL_DEPTH_TEST);

    // The view is 2 units across in clip space, hence the 2: a width of 3 on a screen of 1200 is a
    // shift of 0.005.
    const Vec2 reach = 2 * material.outlineWidth() / Screen::size();
    for (int shift = 0; shift < kOutlineShifts; ++shift) {
        // The steps are 30 degrees apart; shift 3 is a quarter turn and moves the silhouette
        // straight up.
        const float angle = 2 * glm::pi<float>() * shift / kOutlineShifts;
        glUniform2f(program.offset, reach.x * std::cos(angle), reach.y * std::sin(angle));
        DrawInstances(instances);
    }
}

/// One line around all the meshes together: every line first, and then every inside is cut out again.
void GlPainter::PaintHollowOutlines(Items items, const Material& material) {
    ForEachRun(items, [&](Items instances) {
        BindInstances(instances);
        PaintLineAround(instances);
    });
    // Blending and the depth test are still off from the lines, so the fill replaces them
    // outright, even with a transparent colour. Filling mesh by mesh instead would let a later
    // line cross an earlier inside.
    ForEachRun(items, [&](Items instances) {
        BindInstances(instances);
        const Program& program = Use(ProgramId::Silhouette, _queue->viewProjection());
        SetPremultiplied(program.wash, material.values.GetColor("_FillColor", kClear));
        glUniform2f(program.offset, 0, 0);
        DrawInstances(instances);
    });
}

void GlPainter::BindInstances(Items instances) {
    const Item& first = instances.front();
    // A stronger pull of the item's own is kept: 0.2 becomes 0.5, but 0.8 stays. The shader moves
    // depth that share of the way to the near plane.
    const float leastPull = first.draw.material->outlineWidth() > 0 ? kOutlinedPull : 0;
    _instances.clear();
    for (const Item& item : instances) {
        // Three rows are enough, as the shader supplies the last coordinate as 1.
        const Mat4& model = item.node->worldMatrix();
        _instances.push_back({{glm::row(model, 0), glm::row(model, 1), glm::row(model, 2)},
                              item.draw.tint,
                              std::max(item.draw.pull, leastPull)});
    }

    // The mesh comes first, so that the inputs below are recorded in its vertex array, reading
    // from the instance buffer that FillBuffer leaves bound.
    _resources.Bind(first.draw.mesh);
    FillBuffer(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
    for (GLuint row = 0; row < 3; ++row) PointInput<Instance>(kModelRow0 + row, 4, GL_FLOAT, row * sizeof(Vec4));
    PointInput<Instance>(kTint, 4, GL_FLOAT, offsetof(Instance, tint));
    PointInput<Instance>(kPull, 1, GL_FLOAT, offsetof(Instance, pull));

    SetStencil(Stencil::Off, 0);
    SetClip(first.clip);
    SetCapability(GL_CULL_FACE, !first.draw.material->doubleSided);
    // Mirroring reverses the winding of every triangle, so the front has to be reversed with it or
    // culling would remove the wrong side.
    glFrontFace(first.isMirrored ? GL_CCW : GL_CW);
}

void GlPainter::DrawInstances(Items instances) {
    const Mesh::Piece& piece = *instances.front().piece;
    glDrawElementsInstanced(GL_TRIANGLES, piece.indexCount, GL_UNSIGNED_INT, IndexOffset(piece.firstIndex),
                            instances.size());
    ++_stats.drawCalls;
    _stats.triangles += piece.indexCount / 3 * instances.size();
}

// Uniforms go to the program in use, so callers set their own only after this.
const Program& GlPainter::Use(ProgramId id, const Mat4& viewProjection) {
    const Program& program = _programs.Get(id);
    glUseProgram(program.name);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    return program;
}

void GlPainter::SetClip(const std::optional<Bounds>& clip) {
    SetCapability(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;

    // Clamping cuts a clip to the surface, and one wholly outside shrinks to nothing. From 0.25 to
    // 0.75 on a surface 800 wide gives x = 200 and a width of 400.
    const auto toPixel = [this](Vec3 corner) {
        const Vec3 point = _queue->camera().WorldToViewportPoint(corner);
        return glm::ivec2(RoundToInt(Clamp01(point.x) * _surfaceSize.x), RoundToInt(Clamp01(point.y) * _surfaceSize.y));
    };
    const glm::ivec2 one = toPixel(clip->min);
    const glm::ivec2 other = toPixel(clip->max);
    // Projection may swap which corner is the lower, and a scissor needs the lowest corner and a
    // positive size.
    const glm::ivec2 corner = glm::min(one, other);
    const glm::ivec2 size = glm::abs(other - one);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void GlPainter::SetStencil(Stencil stencil, int reference) {
    SetCapability(GL_STENCIL_TEST, stencil != Stencil::Off);
    SetColorWrite(stencil != Stencil::Write);
    // The marks stay in the buffer, so a later batch of the same camera can still test against
    // them.
    if (stencil == Stencil::Off) return;

    // Only the first use for a camera clears. The scissor is left off, so SetClip has to follow.
    if (!std::exchange(_hasStencil, true)) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    const GLenum test = stencil == Stencil::Write ? GL_ALWAYS : stencil == Stencil::Equal ? GL_EQUAL : GL_NOTEQUAL;
    glStencilFunc(test, reference, 0xff);
    // A mark is written only where the depth test passes too, so parts behind a mesh stay unmarked
    // if the batch tests depth.
    glStencilOp(GL_KEEP, GL_KEEP, stencil == Stencil::Write ? GL_REPLACE : GL_KEEP);
}

}  // namespace Platform
