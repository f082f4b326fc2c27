#pragma once

#include "framework/ui/v_view.h"
#include "game/foundation/menagerie.h"
#include "platform/core/text.h"
#include "platform/scene/ref_fields.h"

namespace Menagerie {

/// Visits each member under its own name; `names` lists them with commas between.
template <class... Members>
void VisitNamedFields(FieldVisitor& field, std::string_view names, Members&... members) {
    const auto nextName = [&names] {
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(std::min(name.size() + 1, names.size()));
        return Text::Trim(name);
    };
    (field(nextName(), members), ...);
}

}  // namespace Menagerie

/// Closes a view's definition: lists its fields, and lets templates name the class.
///
///     struct MsgView : VView {
///         Ref<Label> text_label;
///         VIEW_FIELDS(MsgView, text_label);
///     };
#define VIEW_FIELDS(View, ...)                               \
    void Fields(FieldVisitor& field) override {              \
        VisitNamedFields(field, #__VA_ARGS__, __VA_ARGS__);  \
    }                                                        \
    static inline const ComponentType<View> kComponentType { \
#View                                                \
    }
