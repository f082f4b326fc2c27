/*
 * Holds the nodes of the task panel, which the panel and its two list helpers share.
 */
#pragma once

#include "game/foundation/ui/view_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Menagerie {

struct MGameTaskPanelView : VView {
    Ref<Button> close_button;
    Ref<RectTransform> maintask_recttransform;
    Ref<RectTransform> dailytask_recttransform;
    // The countdown and the unlock tip exclude each other: BuildRows shows the one with tasks, the
    // other without.
    Ref<RectTransform> timecounter_recttransform;
    Ref<Label> time_label;
    Ref<Label> unlocktip_label;

    VIEW_FIELDS(MGameTaskPanelView, close_button, maintask_recttransform, dailytask_recttransform,
                timecounter_recttransform, time_label, unlocktip_label);
};

}  // namespace Menagerie
