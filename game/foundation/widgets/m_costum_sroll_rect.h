#pragma once

#include "game/foundation/menagerie.h"
#include "platform/ui/scroll_rect.h"

namespace Menagerie {

/// A scroll view that tells when a drag begins and ends.
class MCostumSrollRect final : public ScrollRect {
public:
    Event<> onMBeginDrag;
    Event<> onMEndDrag;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace Menagerie
