#pragma once

#include "framework/ui/v_pool_ui_component.h"
#include "game/foundation/ui/click_sounds.h"

namespace Menagerie {

/// What all the game's pooled UI components share. Derive from `MComponent<View>`.
class MBaseUIComp : public VPoolUIComponent {
public:
    /// The template's name has no folder and no extension, and the template must be loaded: see `MBaseUIPanel::Needs`.
    MBaseUIComp(std::string_view templateName, const Ref<Node>& parent);

protected:
    void OnCreate() override;

    // What plays the click sound: unless overridden, every button and toggle of the template.
    virtual ButtonList AddButtonAudioListener() const;
    virtual ToggleList AddToggleAudioListener() const;

    /// The handler goes when the component is destroyed, so the object returns to its pool without it.
    void OnClick(const Ref<Button>& button, std::function<void()> handler);
};

/// A component with its view, which is ready for the subclass's constructor.
template <class View>
class MComponent : public MBaseUIComp {
public:
    using MBaseUIComp::MBaseUIComp;

protected:
    const Ref<View> MV = GetView<View>();
};

}  // namespace Menagerie
