/*
 * Ties the UI to the frame: pointers are updated in one phase, layout and scrolling settle in a
 * later registration, and root canvases are painted when a render queue asks. It joins the draw
 * sources when built and leaves them when destroyed.
 */
#include "platform/ui/ui_system.h"

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/active_set.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/paint/canvas_painter.h"
#include "platform/ui/scroll_rect.h"

namespace Platform {

void UiSystem::Start() {
    Runtime::Get<UiSystem>();
}

UiSystem::UiSystem() {
    ActiveSet<DrawSource>::Get().Add(*this);
    Runtime::Current().EachFrame(Phase::UiEvents, *this, [this] { _pointers.Update(); });
    Runtime::Current().EachFrame(Phase::Layout, *this, [this] { Settle(); });
}

UiSystem::~UiSystem() {
    // The set may be gone by now, hence the null test.
    if (auto* sources = Runtime::Find<ActiveSet<DrawSource>>()) sources->Remove(*this);
}

void UiSystem::Settle() {
    // Canvas sizes come first because layout builds on them, and scrolling then works on flushed
    // layout.
    ActiveSet<Canvas>::Get().ForEach([](Canvas& canvas) { canvas.FitToCamera(); });
    Layout::Flush();
    ActiveSet<ScrollRect>::Get().ForEach([](ScrollRect& scroll) { scroll.Advance(Time::unscaledDeltaTime()); });
    // Whoever listens to a scroll view may have changed its content.
    Layout::Flush();
}

void UiSystem::Submit(RenderQueue& queue) {
    ActiveSet<Canvas>::Get().ForEach([&](const Canvas& canvas) {
        if (canvas.isRoot() && canvas.camera() == &queue.camera()) PaintCanvas(canvas, queue);
    });
}

}  // namespace Platform
