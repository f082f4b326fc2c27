#pragma once

#include <limits>
#include <string>

#include "framework/assets/asset_callbacks.h"
#include "framework/core/v_args.h"
#include "framework/core/v_logic.h"
#include "framework/ui/v_view.h"
#include "platform/core/event.h"

namespace Platform {
class Animator;
class Camera;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class GraphicRaycaster;
class RectTransform;
class Sprite;
class SpriteAtlas;
}  // namespace Platform

namespace Trelix {

class VPanelAssets;
class VPanelMachine;
class VSpriteAtlasCollector;

/// Raised in the order Opening, Opened, Closing, Closed.
enum class EPanelState { Closed, Opening, Opened, Closing };

/// One screen or dialog, with its own canvas and camera. It is registered once with the UI module and opened and closed
/// only through it. Its object is made by `DoStart` when it is first loaded, and kept from then on.
///
/// A panel that takes arguments names their struct `Args`, and reads them with `args.Get<Args>()`.
/// Overrides of the hooks call the base.
class VPanel : public VLogic {
public:
    /// Such a panel stacks by open order, below all that have a fixed depth.
    static constexpr int kNoFixDepth = std::numeric_limits<int>::min();

    /// An empty path gives an empty object, named after the class.
    explicit VPanel(std::string prefabPath = {}, int fixDepth = kNoFixDepth);
    ~VPanel() override;

    Event<VPanel&, EPanelState> onPanelStateChange;

    void DoStart() override;
    void DoUpdate() override;
    void DoFixedUpdate() override;
    void DoLateUpdate() override;
    void DoOnGUI() override;
    void DoDestroy() override;

    // For the UI module only. `direct` skips the animation.
    virtual void Open(bool direct, const VArgs& args);
    virtual void Opened();
    virtual void Close(bool direct, bool gcAssetsMemoryWhenClosed);
    virtual void Closed();
    virtual void UpdateLevels(int index);

    /// A screen is where the player is, such as the home screen or a level, rather than a window over one. One is
    /// there at a time: asking for a screen ends the others (`VUIModule::EndScreens`). A screen's class says so here,
    /// and nothing else lists it.
    virtual bool isScreen() const { return false; }
    /// Called by `VUIModule::EndScreens` on every screen class but the one that stays, whether it was open, on its way
    /// or closed already, just after closing it or calling off its opening: what the screen began and has not finished
    /// goes with it, such as the level entry's start, which runs on after the entry has closed itself.
    virtual void OnScreenEnded() {}

    /// The bundles to hold while open, besides the template and its atlases. Asked before every opening.
    virtual VBundleList PreLoadAsset(const VArgs& /*args*/) { return {}; }
    /// Makes the object and takes hold of the panel's assets, until it next closes.
    void Load(Callback<VPanel&> callback = {}, VArgs args = {});
    /// The same ahead of use, without taking hold of anything.
    void PreLoad(Callback<VPanel&> callback = {}, VArgs args = {});

    bool isOpened() const;
    bool isClosed() const;
    /// From `Open` until `Opened`, so not while the panel's assets are still loading.
    bool isOpening() const { return _requestOpened; }
    /// From `Close` until `Closed`.
    bool isClosing() const { return _requestClosed; }
    /// Whether its controls act on a tap, by the rule of `VUIModule::TakesTaps`. Its canvas follows this.
    bool takesTaps() const;
    /// For the UI module only.
    void SetTakesTaps(bool takesTaps);

    const Ref<Canvas>& canvas() const { return _canvas; }
    const Ref<CanvasScaler>& canvasScale() const { return _canvasScale; }
    const Ref<Camera>& camera() const { return _camera; }

    // Empty until `DoStart`.
    const Ref<Node>& gameobject() const { return _gameobject; }
    const Ref<RectTransform>& rectTransform() const { return _rectTransform; }
    const Ref<Animator>& animator() const { return _animator; }
    const Ref<CanvasGroup>& canvasGroup() const { return _canvasGroup; }
    template <class T>
    Ref<T> GetView() const {
        return _view.As<T>();
    }

    /// The atlas that the collector on the panel's root names; null while the panel is closed.
    const std::shared_ptr<SpriteAtlas>& spriteAtlas() const;
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

    /// Screen units to one canvas unit.
    float uiScale() const;
    // The canvas's size as a share of the reference size.
    float uiScaleX() const;
    float uiScaleY() const;

    const std::string& prefabName() const { return _prefabName; }
    const std::string& panelPrefabPath() const { return _prefabPath; }
    int fixDepth() const { return _fixDepth; }
    bool hasFixDepth() const { return _fixDepth != kNoFixDepth; }

protected:
    void OnCreate() override;

private:
    friend class VPanelAssets;

    /// Whether the object has yet to be made from the template, rather than found under the canvas or made empty.
    bool needsTemplate() const;
    void BuildCamera(const Ref<Node>& parent);
    void BuildCanvas(const Ref<Node>& parent);
    void ObtainObject();
    void RunInUnscaledTime();

    std::string _prefabPath;
    std::string _prefabName;
    int _fixDepth;

    Ref<Canvas> _canvas;
    Ref<CanvasScaler> _canvasScale;
    Ref<GraphicRaycaster> _graphicRaycaster;
    Ref<Camera> _camera;

    Ref<Node> _gameobject;
    bool _gameObjectFromPool = false;
    Ref<RectTransform> _rectTransform;
    Ref<VView> _view;
    Ref<Animator> _animator;
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<VSpriteAtlasCollector>> _spriteAtlasCollectors;

    std::shared_ptr<VPanelMachine> _machine;
    std::unique_ptr<VPanelAssets> _assets;
    bool _requestOpened = false;
    bool _requestClosed = false;
    bool _gcAssetsMemoryWhenClosed = false;
};

}  // namespace Trelix
