#pragma once

#include "platform/render/render_queue.h"
#include "platform/ui/pointer/pointer_tracker.h"

namespace Platform {

/// The toolkit's share of the frame: pointer events, layout, scrolling and drawing.
class UiSystem final : public Owner, public DrawSource {
public:
    /// Joins the frame, unless it already has.
    static void Start();

    UiSystem();
    ~UiSystem() override;

    void Submit(RenderQueue& queue) override;

private:
    void Settle();

    PointerTracker _pointers;
};

}  // namespace Platform
