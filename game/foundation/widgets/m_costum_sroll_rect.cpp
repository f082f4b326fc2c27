/*
 * Raises its own events after the base scroll view has handled the drag, so listeners find its
 * state already updated.
 */
#include "game/foundation/widgets/m_costum_sroll_rect.h"

namespace Menagerie {

const ComponentType<MCostumSrollRect> kCostumSrollRectType("MCostumSrollRect");

void MCostumSrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    onMBeginDrag.Raise();
}

void MCostumSrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    onMEndDrag.Raise();
}

}  // namespace Menagerie
