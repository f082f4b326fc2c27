/*
 * Registers the two hole components by name and opens or closes a hole by switching its mask and
 * graphic together.
 */
#include "game/progression/guide/m_hole.h"

namespace Menagerie {

const ComponentType<MHole> kHoleType("MHole");
const ComponentType<MHoleImage> kHoleImageType("MHoleImage");

void MHole::SetOpen(bool isOpen) {
    SetEnabled(isOpen);
    node().Get<Graphic>()->SetEnabled(isOpen);
}

}  // namespace Menagerie
