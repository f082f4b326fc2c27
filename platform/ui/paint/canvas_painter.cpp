/*
 * Walks a canvas's nodes from parent to child and paints their graphics into draw lists of the
 * render queue. The paint state goes down by value, so what a node changes reaches its descendants
 * but not its siblings. Each enabled canvas on the way opens a list of its own, which the nodes
 * below use until the next canvas. Masks put their shapes into the stencil before their children
 * are painted, and the children are then tested against the reference value in the state.
 */
#include "platform/ui/paint/canvas_painter.h"

#include "platform/render/material.h"
#include "platform/render/render_queue.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"
#include "platform/ui/paint/painter.h"

namespace Platform {
namespace {

bool IsOutsideClip(const Graphic& graphic, const Bounds& clip) {
    const Bounds bounds = graphic.rectTransform()->worldBounds();
    return bounds.max.x < clip.min.x || bounds.min.x > clip.max.x || bounds.max.y < clip.min.y ||
           bounds.min.y > clip.max.y;
}

void PaintGraphic(const Graphic& graphic, PaintState state, DrawList& list) {
    state.tint = state.tint * graphic.tint();
    // The node's own alpha counts together with the tint from above; if either is 0, nothing is
    // painted.
    if (graphic.alpha() * state.tint.a <= 0) return;
    if (state.clip && IsOutsideClip(graphic, *state.clip)) return;

    const Stencil test = graphic.drawsOutsideMask() ? Stencil::NotEqual : Stencil::Equal;
    Painter painter(list, state, graphic.node().worldMatrix(), state.maskReference == 0 ? Stencil::Off : test);
    graphic.Paint(painter);
}

class CanvasPainter {
public:
    explicit CanvasPainter(RenderQueue& queue) : _queue(queue) {}

    /// `list` is that of the canvas above; null for the root.
    void PaintBranch(const Node& node, PaintState state, DrawList* list) {
        const Canvas* canvas = node.TryGet<Canvas>();
        // A disabled canvas hides its whole branch, nested canvases included.
        if (canvas && !canvas->isEnabled()) return;

        ForEachUiComponent(node, [&](const UiComponent& component) { component.ModifyPaint(state); });
        // After `ModifyPaint`, so that the clip already includes this node's rectangle and those
        // above.
        if (state.clip && FindLive<RectMask>(node)) _queue.ClipBelow(node, *state.clip);

        // The walk starts at a canvas node with no list, so this must come before the first
        // graphic is painted.
        if (canvas) list = &_queue.AddFlat(canvas->root()->node(), canvas->sortingOrder(), kCanvasQueue);
        if (const auto* graphic = FindLive<Graphic>(node)) {
            const auto* mask = FindLive<Mask>(node);
            // The visible graphic goes first, while the state still holds the outer mask's
            // reference, and is thus cut by the outer mask and not by its own shape.
            if (!mask || mask->showsGraphic()) PaintGraphic(*graphic, state, *list);
            if (mask) WriteMask(*graphic, state, *list);
        }
        for (const Node* child : node.children()) {
            if (child->activeSelf()) PaintBranch(*child, state, list);
        }
    }

private:
    // Skips the alpha and clip tests of `PaintGraphic`. The state is taken by reference so that
    // the children painted next see the new value.
    void WriteMask(const Graphic& shape, PaintState& state, DrawList& list) {
        // A mask inside another keeps the outer value. New values run from 1 to 255 and then start
        // again at 1, since 0 means no mask.
        if (state.maskReference == 0) state.maskReference = static_cast<std::uint8_t>(_maskCount++ % 255 + 1);
        Painter painter(list, state, shape.node().worldMatrix(), Stencil::Write);
        shape.Paint(painter);
    }

    RenderQueue& _queue;
    int _maskCount = 0;
};

}  // namespace

void PaintCanvas(const Canvas& canvas, RenderQueue& queue) {
    CanvasPainter(queue).PaintBranch(canvas.node(), {}, nullptr);
}

}  // namespace Platform
