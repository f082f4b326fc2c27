#include "framework/ui/v_panel.h"

#include "framework/assets/v_load_module.h"
#include "framework/assets/v_sprite_atlas_collector.h"
#include "framework/core/v.h"
#include "framework/core/v_entry.h"
#include "framework/core/v_extends.h"
#include "framework/ui/v_panel_assets.h"
#include "framework/ui/v_panel_machine.h"
#include "framework/ui/v_ui_module.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace Trelix {
namespace {

/// Well below the scene, so that nothing of a panel gets in its way.
constexpr Vec3 kRestPosition{0, -100, 0};

Ref<Node> FindOrCreateChild(const Ref<Node>& parent, const std::string& name) {
    const Ref<Node> child = parent->Find(name);
    return child ? child : Node::Create(name, parent);
}

}  // namespace

VPanel::VPanel(std::string prefabPath, int fixDepth) : _prefabPath(std::move(prefabPath)), _fixDepth(fixDepth) {}

VPanel::~VPanel() = default;

void VPanel::OnCreate() {
    VLogic::OnCreate();
    _prefabName = Text::FileStem(_prefabPath);
    if (_prefabName.empty()) _prefabName = Text::ClassName(typeid(*this));

    BuildCamera(VEntry::instance()->node());
    BuildCanvas(VEntry::instance()->node());
    _assets = std::make_unique<VPanelAssets>(*this);
    _machine = Make<VPanelMachine>(*this);
    _machine->Initialize();
}

void VPanel::BuildCamera(const Ref<Node>& parent) {
    _camera = FindOrCreateChild(parent, _prefabName + "_camera")->GetOrAdd<Camera>();
    _camera->SetEnabled(false);
    _camera->node().SetPosition(kRestPosition);
    _camera->SetClearMode(ClearMode::Depth);
    _camera->SetCullingMask(1u << VDefine::Layer_UI);
    _camera->SetFarClipPlane(VDefine::Panel_Pos_Z_Interval);
    _camera->SetAllowMSAA(false);

    if (const Ref<Camera>& pattern = V::UIModule().templetCamera()) {
        _camera->SetOrthographic(pattern->isOrthographic());
        _camera->SetOrthographicSize(pattern->orthographicSize());
    }
}

void VPanel::BuildCanvas(const Ref<Node>& parent) {
    const Ref<Node> node = FindOrCreateChild(parent, _prefabName + "_canvas");
    node->SetLayerOfTree(VDefine::Layer_UI);
    _canvas = node->GetOrAdd<Canvas>();
    _canvas->SetEnabled(false);

    _canvasScale = node->GetOrAdd<CanvasScaler>();
    if (const Ref<CanvasScaler>& pattern = V::UIModule().templetCanvasScale()) {
        _canvasScale->SetSettings(pattern->settings());
    }
    _canvas->SetCamera(_camera);

    _graphicRaycaster = node->GetOrAdd<GraphicRaycaster>();
    _graphicRaycaster->SetEnabled(false);
}

void VPanel::UpdateLevels(int index) {
    _camera->SetDepth(VDefine::Panel_Camera_Depth_Start + VDefine::Panel_Camera_Depth_Interval * index);
    // A view's length apart, so that no camera sees another panel's effects.
    _camera->node().SetPosition(kRestPosition - kForward * float(VDefine::Panel_Pos_Z_Interval * (index + 1)));
    _canvas->FitToCamera();
}

bool VPanel::needsTemplate() const {
    return !_gameobject && !_prefabPath.empty() && !_canvas->node().Find(_prefabName);
}

void VPanel::DoStart() {
    _canvas->FitToCamera();
    ObtainObject();
    _view = _gameobject->GetInParents<VView>();
    _spriteAtlasCollectors = _gameobject->GetAllInChildren<VSpriteAtlasCollector>(Search::IncludeInactive);

    _canvasGroup = _gameobject->GetOrAdd<CanvasGroup>();
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);

    _animator = _gameobject->GetOrAdd<Animator>();
    if (!_animator->controller()) _animator->SetController(V::UIModule().defaultAnimatorController());
    _animator->SetEnabled(true);
    RunInUnscaledTime();
}

void VPanel::ObtainObject() {
    Node& canvasNode = _canvas->node();
    if (needsTemplate()) {
        _gameobject = V::LoadModule().GetInstance(_prefabPath);
        _gameObjectFromPool = _gameobject != nullptr;
    }
    if (!_gameobject) _gameobject = FindOrCreateChild(canvasNode, _prefabName);

    _gameobject->SetParent(canvasNode);
    _gameobject->SetLayerOfTree(canvasNode.layer());
    _gameobject->ResetLocalPose();
    _rectTransform = _gameobject->Get<RectTransform>();
    if (_rectTransform) _rectTransform->FillParent();
    _gameobject->SetActive(true);
}

void VPanel::RunInUnscaledTime() {
    for (const Ref<Animator>& animator : _gameobject->GetAllInChildren<Animator>(Search::IncludeInactive)) {
        animator->SetUnscaledTime(true);
    }
    for (const Ref<ParticleSystem>& particles : _gameobject->GetAllInChildren<ParticleSystem>()) {
        particles->SetUseUnscaledTime(true);
    }
}

void VPanel::Load(Callback<VPanel&> callback, VArgs args) {
    if (!isDestroyed()) _assets->Load(std::move(callback), std::move(args));
}

void VPanel::PreLoad(Callback<VPanel&> callback, VArgs args) {
    if (!isDestroyed()) _assets->PreLoad(std::move(callback), std::move(args));
}

void VPanel::Open(bool direct, const VArgs& /*args*/) {
    if (isOpened() || _requestOpened) {
        Log::Error("逻辑异常……");
        return;
    }
    if (!V::UIModule().IsPanelInStack(this)) {
        Log::Error("调用不规范,界面的打开只能通过VUIModule的接口进行操作");
        return;
    }

    _camera->SetEnabled(true);
    _canvas->SetEnabled(true);
    _graphicRaycaster->SetEnabled(true);
    _requestOpened = true;
    direct ? _machine->Enter<VPanelOpenedState>() : _machine->Enter<VPanelOpeningState>();
    onPanelStateChange.Raise(*this, EPanelState::Opening);
}

void VPanel::Opened() {
    _requestOpened = false;
    _machine->Enter<VPanelOpenedState>();
    onPanelStateChange.Raise(*this, EPanelState::Opened);
}

void VPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    if (!isOpened() && !_requestOpened) {
        Log::Error("逻辑异常……");
        return;
    }
    if (V::UIModule().IsPanelInStack(this)) {
        Log::Error("调用不规范,界面的关闭只能通过VUIModule的接口进行操作……");
        return;
    }

    _graphicRaycaster->SetEnabled(false);
    _gcAssetsMemoryWhenClosed = gcAssetsMemoryWhenClosed;
    _requestClosed = true;
    direct ? _machine->Enter<VPanelClosedState>() : _machine->Enter<VPanelClosingState>();
    onPanelStateChange.Raise(*this, EPanelState::Closing);
}

void VPanel::Closed() {
    _requestClosed = false;
    _machine->Enter<VPanelClosedState>();

    _camera->SetEnabled(false);
    _camera->SetDepth(VDefine::Panel_Camera_Depth_Start);
    _camera->node().SetPosition(kRestPosition);
    _canvas->SetEnabled(false);
    _canvas->node().SetLocalPosition(kRestPosition);

    V::UIModule().RemoveFromDirveList(this);
    onPanelStateChange.Raise(*this, EPanelState::Closed);
    // When it has been asked for again meanwhile, what it holds is for that opening.
    if (!V::UIModule().IsPanelWillOpened(this)) _assets->Release(_gcAssetsMemoryWhenClosed);
}

void VPanel::DoUpdate() {
    VLogic::DoUpdate();
    if (!isDestroyed()) _machine->DoUpdate();
}

void VPanel::DoFixedUpdate() {
    VLogic::DoFixedUpdate();
    _machine->DoFixedUpdate();
}

void VPanel::DoLateUpdate() {
    VLogic::DoLateUpdate();
    _machine->DoLateUpdate();
}

void VPanel::DoOnGUI() {
    VLogic::DoOnGUI();
    _machine->DoOnGUI();
}

void VPanel::DoDestroy() {
    _assets->Release(_gcAssetsMemoryWhenClosed);
    _machine->Destroy();
    onPanelStateChange.Clear();
    // The children go first, so that pooled components are rescued from the object while it still stands.
    VLogic::DoDestroy();

    if (_gameobject && _gameObjectFromPool) {
        V::LoadModule().RetrieveInstance(_gameobject, true);
    } else if (_gameobject) {
        _gameobject->Destroy();
    }
    _gameobject = nullptr;
    _rectTransform = nullptr;
    _view = nullptr;
    _animator = nullptr;
    _canvasGroup = nullptr;
}

bool VPanel::takesTaps() const {
    return _graphicRaycaster->takesTaps();
}

void VPanel::SetTakesTaps(bool takesTaps) {
    _graphicRaycaster->SetTakesTaps(takesTaps);
}

bool VPanel::isOpened() const {
    return dynamic_cast<VPanelOpenedState*>(_machine->trunkState()) != nullptr;
}

bool VPanel::isClosed() const {
    return !_machine->trunkState() || dynamic_cast<VPanelClosedState*>(_machine->trunkState());
}

const std::shared_ptr<SpriteAtlas>& VPanel::spriteAtlas() const {
    return _assets->panelSpriteAtlas();
}

std::shared_ptr<Sprite> VPanel::GetSprite(std::string_view name) const {
    return VExtends::GetSpriteOptimize(spriteAtlas(), name);
}

float VPanel::uiScale() const {
    return _canvasScale->scaleFactor();
}

float VPanel::uiScaleX() const {
    return Screen::size().x / _canvasScale->settings().referenceResolution.x / uiScale();
}

float VPanel::uiScaleY() const {
    return Screen::size().y / _canvasScale->settings().referenceResolution.y / uiScale();
}

}  // namespace Trelix
