#pragma once

#include <optional>

#include "framework/ui/v_panel.h"
#include "game/foundation/ui/click_sounds.h"
#include "game/foundation/ui/i_android_back_pressable.h"

namespace Menagerie {

/// Panels with a fixed depth lie above all others, in this order.
enum class EFixDepthPanel {
    Float = 0,
    Guide = 1,
    DayAndNight = 2,
    LevelUp = 3,
    Msg = 4,
    Loading = 2000,
    FBCompare = 2001,
    Waiting = 2005,
    PopTips = 2010,
};

/// What all the game's panels share. One with a view derives from `MPanel<View>`; docs/adding.md shows how.
class MBaseUIPanel : public VPanel, public IAndroidBackPressable {
public:
    /// The template's name has no folder and no extension. Without a depth the panel stacks by open order.
    explicit MBaseUIPanel(std::string_view templateName, std::optional<EFixDepthPanel> fixDepth = {});

    void DoStart() override;
    VBundleList PreLoadAsset(const VArgs& args) override;
    void OnPressBack() override {}

    /// Opened or opening, and not closing. Taps need no such test: a panel takes them only while `takesTaps()`. What a
    /// timer or an event starts may test this.
    bool isShown() const { return (isOpened() || isOpening()) && !isClosing(); }
    /// Closes with the animation.
    void CloseSelf();

    /// Where a node of this panel is on the canvas, from its middle.
    Vec2 GetViewPortPointByTF(const Node& tf) const;

protected:
    virtual void InitMyView() {}

    // What plays the click sound: unless overridden, every button and toggle of the template.
    virtual ButtonList AddButtonAudioListener() const;
    virtual ToggleList AddToggleAudioListener() const;

    /// Names assets that are loaded before each opening and held while open, such as the templates of the panel's
    /// components (`MTools::GetComponentPath`) and atlases (`MTools::GetAtlasPath`). For the constructor.
    void Needs(std::vector<std::string> shortPaths);

    /// For `DoStart`. The handler goes when the panel is destroyed.
    void OnClick(const Ref<Button>& button, std::function<void()> handler);

private:
    std::vector<std::string> _neededPaths;
};

/// A panel with its view. The view may stay incomplete in the panel's header, if the constructor is not defined there.
template <class View>
class MPanel : public MBaseUIPanel {
public:
    using MBaseUIPanel::MBaseUIPanel;

protected:
    void InitMyView() final { _bindView(*this); }

    Ref<View> MV;  ///< Empty until `DoStart`.

private:
    static void BindView(MPanel& panel) { panel.MV = panel.template GetView<View>(); }

    // Through a pointer, because a virtual function is compiled wherever the panel is used and this needs the whole
    // view.
    void (*_bindView)(MPanel&) = &BindView;
};

}  // namespace Menagerie
