/*
 * Keeps one graphic active by position. A toggle that turns on starts a fresh scan of the whole
 * list, and the graphic at the chosen index is activated while the others are deactivated.
 */
#include "game/foundation/widgets/m_toggle_group_ui.h"

#include "platform/scene/ref_fields.h"

namespace Menagerie {

const ComponentType<MToggleGroupUI> kToggleGroupUIType("MToggleGroupUI");

void MToggleGroupUI::Fields(FieldVisitor& field) {
    field("toggles", toggles);
    field("graphics", graphics);
}

void MToggleGroupUI::OnStart() {
    for (const Ref<Toggle>& toggle : toggles) {
        toggle->onValueChanged.Subscribe(*this, [this](bool isOn) {
            if (isOn) ShowChosenGraphic();
        });
    }
}

void MToggleGroupUI::ShowChosenGraphic() {
    // With no toggle on, the first graphic is shown; with several on, the last of them wins.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i] && toggles[i]->isOn()) chosen = i;
    }
    for (std::size_t i = 0; i < graphics.size(); ++i) graphics[i]->SetActive(i == chosen);
}

}  // namespace Menagerie
