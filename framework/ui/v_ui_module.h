#pragma once

#include <concepts>

#include "framework/core/v_module.h"
#include "framework/ui/v_panel.h"
#include "platform/core/ordered_map.h"

namespace Platform {
class AnimatorController;
}

namespace Trelix {

using VPanelList = std::vector<VPanel*>;

/// Owns every panel, opens them strictly in the order of the requests, each once its assets have loaded, and stacks the
/// open ones. No callback runs inside the request that it came with.
///
///     OpenPanel<MHomePanel>();
///     OpenPanel<MCommonBoxPanel>({.msg = text});
///     OpenPanel<MFloatPanel>(true, {*this, [](MFloatPanel& bar) { bar.UpdateCurrency(); }});
class VUIModule : public VModule {
public:
    /// Every state event of every registered panel.
    Event<VPanel&, EPanelState> onPanelStateChange;

    void Initialize() override;
    void DoUpdate() override;
    void DoDestroy() override;

    /// The registered panel of that class or of a subclass, open or not.
    VPanel* GetPanel(const VType& type) const;
    template <class T>
    T* GetPanel() const {
        return GetLogic<T>();
    }
    /// Loads the assets of every registered panel without opening any.
    void PreLoadAllPanel();

    /// `direct` skips the animation, and `callBack` runs once the panel is opened. False when it is open or waiting
    /// already: the first request's arguments then stand, but this callback still runs. A screen ends the others.
    bool OpenPanel(VPanel* panel, bool direct = false, Callback<VPanel&> callBack = {}, VArgs args = {});
    bool OpenPanel(const VType& type, bool direct = false, Callback<VPanel&> callBack = {}, VArgs args = {});
    /// `Bool` keeps a braced list of arguments from being taken for the flag.
    template <class T, std::same_as<bool> Bool = bool>
    bool OpenPanel(Bool direct = false, Callback<T&> callBack = {}) {
        return OpenPanel(VType::Of<T>(), direct, ForAnyPanel(std::move(callBack)));
    }
    template <class T>
    bool OpenPanel(bool direct, Callback<T&> callBack, typename T::Args args) {
        return OpenPanel(VType::Of<T>(), direct, ForAnyPanel(std::move(callBack)), VArgs::Of(std::move(args)));
    }
    template <class T>
    bool OpenPanel(typename T::Args args) {
        return OpenPanel<T>(false, {}, std::move(args));
    }

    /// `callback` runs once the panel is closed. A panel that is still waiting to open is only taken off the queue, and
    /// neither this callback nor those of its opening run; nor does it for a panel that is not open.
    void ClosePanel(VPanel* panel, bool direct = false, Callback<VPanel&> callback = {},
                    bool releaseAtlasWhenClosed = false);
    void ClosePanel(const VType& type, bool direct = false, Callback<VPanel&> callback = {},
                    bool releaseAtlasWhenClosed = false);
    template <class T>
    void ClosePanel(bool direct = false, Callback<T&> callback = {}, bool releaseAtlasWhenClosed = false) {
        ClosePanel(VType::Of<T>(), direct, ForAnyPanel(std::move(callback)), releaseAtlasWhenClosed);
    }
    /// Closes the listed classes or, with `except`, all the others; directly, and never a loading panel.
    void ClosePanels(const std::vector<VType>& types, bool except);
    /// Ends every screen but `staying`: each is closed, or taken off the queue, and then, shown or not, calls off what
    /// it has pending.
    /// A request for a screen ends the others in this way, with its own `direct`.
    void EndScreens(bool direct, const VPanel* staying = nullptr);

    void TogglePanel(VPanel* panel, bool direct = false, Callback<VPanel&> callBack = {}, VArgs args = {});
    template <class T>
    void TogglePanel(bool direct = false, Callback<T&> callBack = {}) {
        TogglePanel(GetPanel<T>(), direct, ForAnyPanel(std::move(callBack)));
    }

    /// Brings an open panel without a fixed depth above the others of its kind.
    void FocusPanel(VPanel* target);
    template <class T>
    void FocusPanel() {
        FocusPanel(GetPanel<T>());
    }

    /// Opened, opening, or waiting to open.
    bool IsPanelWillOpened(const VPanel* target) const;
    template <class T>
    bool IsPanelWillOpened() const {
        return IsPanelWillOpened(GetPanel<T>());
    }
    /// Opened or opening.
    bool IsPanelInStack(const VPanel* target) const;
    /// Whether a panel without a fixed depth waits to open, and so will lie over every such panel that is open now.
    bool IsAnyDynamicPanelWaiting() const;
    /// The one rule for taps: a panel's controls act only while it is shown and not closing and, unless it has a fixed
    /// depth, no panel without one is on its way to lie over it. Every panel's canvas follows it, so a tap on a panel
    /// that is not live does nothing and plays nothing. A panel under one on its way still stops the tap, so nothing
    /// beneath it is reached; a closing panel's canvas casts no rays from `Close`, so a tap on it reaches the panel
    /// beneath.
    bool TakesTaps(const VPanel& panel) const;
    /// The panels that are opened or opening, bottom first.
    VPanelList panelStack() const;

    /// Null when no panel qualifies.
    VPanel* GetTopPanel(const VPanelList& excludeList = {}, bool containFixDepth = true) const;
    /// With `requestOpened`, it must also have finished opening.
    bool IsPanelOnTop(const VPanel* target, bool containFixDepth, const VPanelList& excludeList = {},
                      bool requestOpened = false) const;
    template <class T>
    bool IsPanelOnTop(bool containFixDepth, const VPanelList& excludeList = {}, bool requestOpened = false) const {
        return IsPanelOnTop(GetPanel<T>(), containFixDepth, excludeList, requestOpened);
    }

    bool IsTouchOrMouseOnUI(Vec2 screenPosition) const;
    /// Only touches count, so a mouse with its button up does not.
    bool AnyTouchOrMouseOnUI() const;

    // What every panel copies its own canvas, scaler and camera from.
    const Ref<Canvas>& templetCanvas() const { return _templetCanvas; }
    const Ref<CanvasScaler>& templetCanvasScale() const { return _templetCanvasScale; }
    const Ref<Camera>& templetCamera() const { return _templetCamera; }
    float templetUIScale() const;
    /// For a panel whose object has no controller of its own.
    virtual std::shared_ptr<AnimatorController> defaultAnimatorController() const { return _defaultAnimatorController; }

    bool enableUI() const;
    void SetEnableUI(bool enable);

protected:
    void OnCreate() override;
    void OnLogicAdded(VLogic& logic) override;
    void OnLogicRemoved(VLogic& logic) override;

private:
    struct OpenRequest {
        VPanel* panel;
        bool direct;
        VArgs args;
        bool isLoaded = false;
    };
    using CallBackLists = OrderedMap<VPanel*, std::vector<Callback<VPanel&>>>;

    template <class T>
    Callback<VPanel&> ForAnyPanel(Callback<T&> callback) {
        return {*this, [callback = std::move(callback)](VPanel& panel) { callback(static_cast<T&>(panel)); }};
    }

    VPanelList allPanels() const;
    bool IsWaiting(const VPanel* panel) const;
    void CancelOpenRequest(VPanel* panel);
    bool RemoveFromStack(VPanel* panel);
    void OnPanelPreLoadComplete(VPanel& panel);
    void ServeWaitList();
    void CompleteOpen(VPanel& panel);
    void CompleteClose(VPanel& panel);
    void UpdatePanelLevel();
    /// Tells every panel's canvas whether it takes taps. After each change of the queue or of a panel's state.
    void RefreshTaps();

    Ref<Canvas> _templetCanvas;
    Ref<CanvasScaler> _templetCanvasScale;
    Ref<Camera> _templetCamera;
    std::shared_ptr<AnimatorController> _defaultAnimatorController;

    std::vector<OpenRequest> _waitOpenList;
    CallBackLists _waitOpenCallBackListDict;
    CallBackLists _waitClosedCallBackListDict;
    // Both bottom first.
    VPanelList _dynamicDepthPanelList;
    VPanelList _fixDepthPanelList;
};

}  // namespace Trelix
