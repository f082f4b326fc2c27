#pragma once

#include "framework/core/trelix.h"
#include "platform/scene/ref_fields.h"

namespace Trelix {

/// The references into one UI template. A field that the template leaves out is bound by its name:
///
///     struct MsgItemView : VView {
///         Ref<Button> play_button;  // The `Button` of the descendant "play".
///
///         void Fields(FieldVisitor& field) override { field("play_button", play_button); }
///     };
///     const ComponentType<MsgItemView> kViewType("MsgItemView");
class VView : public Component {
public:
    bool bindsFieldsByName() const override { return true; }
};

}  // namespace Trelix
