#pragma once

#include "game/foundation/ui/panel_kit.h"
#include "game/progression/guide/m_hole.h"

namespace Menagerie {

struct MGuidePanelView : VView {
    Ref<CanvasGroup> holegroup;  ///< The darkening.
    // Spotlights that close in on the targets. The second hangs on the first, and the dark image on the second.
    Ref<MHole> hole1;
    Ref<MHole> hole2;
    Ref<Node> highlightParent;  ///< Holds the targets' copies, above the darkening.

    Ref<RectTransform> arrow_revolve;
    Ref<Image> arrow_move;

    // The keeper on the left and on the right: figure, bubble, words, and the sign that a tap is awaited.
    Ref<RectTransform> ld;
    Ref<RectTransform> ld_dialogRect;
    Ref<Label> ld_dialog;
    Ref<Node> ld_next;
    Ref<RectTransform> rd;
    Ref<RectTransform> rd_dialogRect;
    Ref<Label> rd_dialog;
    Ref<Node> rd_next;

    Ref<Node> stopInput;

    VIEW_FIELDS(MGuidePanelView, holegroup, hole1, hole2, highlightParent, arrow_revolve, arrow_move, ld, ld_dialogRect,
                ld_dialog, ld_next, rd, rd_dialogRect, rd_dialog, rd_next, stopInput);
};

}  // namespace Menagerie
