/*
 * Builds a pooled component from a template's short name and, once it is created, gives its
 * controls the click sound.
 */
#include "game/foundation/ui/m_base_ui_comp.h"

#include "game/foundation/tools/m_tools.h"

namespace Menagerie {

MBaseUIComp::MBaseUIComp(std::string_view templateName, const Ref<Node>& parent)
    : VPoolUIComponent(MTools::GetComponentPath(templateName), parent) {}

void MBaseUIComp::OnCreate() {
    VPoolUIComponent::OnCreate();
    // The default listener methods search the object, so they may run only when there is one.
    if (gameobject()) AddClickSounds(*this, AddButtonAudioListener(), AddToggleAudioListener());
}

ButtonList MBaseUIComp::AddButtonAudioListener() const {
    // Inactive buttons count too, so one shown later also sounds.
    return gameobject()->GetAllInChildren<Button>(Search::IncludeInactive);
}

ToggleList MBaseUIComp::AddToggleAudioListener() const {
    return gameobject()->GetAllInChildren<Toggle>(Search::IncludeInactive);
}

void MBaseUIComp::OnClick(const Ref<Button>& button, std::function<void()> handler) {
    button->onClick.Subscribe(*this, std::move(handler));
}

}  // namespace Menagerie
