/*
 * Queues, stacks and closes the registered panels. OpenPanel puts a request in the wait list and
 * starts the load; DoUpdate opens loaded requests from the front, moves each panel to the stack
 * and later runs the callbacks of finished openings and closings. ClosePanel takes a panel off the
 * stack at once, though its closing may still run. Two stack lists, one by open order and one by
 * fixed depth, decide the levels, and the wait list and panel states together decide which panels
 * take taps.
 */
#include "framework/ui/v_ui_module.h"

#include <algorithm>
#include <ranges>

#include "framework/assets/loading/v_first_loading_panel.h"
#include "framework/assets/loading/v_other_loading_panel.h"
#include "framework/core/v_define.h"
#include "framework/core/v_entry.h"
#include "framework/debug/v_gm_panel.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/log.h"
#include "platform/host/input.h"
#include "platform/io/bundles/package.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace Trelix {
namespace {

constexpr char kDefaultController[] = "default_panel.controller";

bool Holds(const VPanelList& list, const VPanel* panel) {
    return std::ranges::find(list, panel) != list.end();
}

/// Takes the panel's callbacks out before calling them, so that they may make new requests.
void Deliver(OrderedMap<VPanel*, std::vector<Callback<VPanel&>>>& lists, VPanel& panel) {
    const std::vector<Callback<VPanel&>> callbacks = lists.ValueOr(&panel);
    lists.Remove(&panel);
    for (const Callback<VPanel&>& callback : callbacks) callback(panel);
}

}  // namespace

void VUIModule::OnCreate() {
    VModule::OnCreate();
    _defaultAnimatorController = Package::LoadBuiltIn<AnimatorController>(kDefaultController);

    const Ref<Node> canvasNode = VEntry::instance()->node().Find(VDefine::UI_CANVAS_NAME);
    _templetCanvas = canvasNode ? canvasNode->Get<Canvas>() : nullptr;
    if (!_templetCanvas) {
        Log::Error("缺少UI系统的模板画布");
        return;
    }

    _templetCanvasScale = canvasNode->GetOrAdd<CanvasScaler>();
    _templetCamera = _templetCanvas->camera();
    if (!_templetCamera) {
        Log::Error("缺少UI系统的模板相机");
        return;
    }
    // The template camera renders no layer itself; its enabled flag serves as the UI switch in
    // enableUI and SetEnableUI.
    _templetCamera->SetCullingMask(0);
}

void VUIModule::Initialize() {
    VModule::Initialize();
    AddLogic(Make<VFirstLoadingPanel>(), true);
    AddLogic(Make<VOtherLoadingPanel>(), true);
    AddLogic(Make<VGMPanel>(), true);
}

void VUIModule::OnLogicAdded(VLogic& logic) {
    auto* added = dynamic_cast<VPanel*>(&logic);
    if (!added) return;

    added->onPanelStateChange.Subscribe(*this, [this](VPanel& panel, EPanelState state) {
        // Taps come first, so outside listeners find every panel's taps in line with the new
        // state.
        RefreshTaps();
        onPanelStateChange.Raise(panel, state);
    });
}

void VUIModule::OnLogicRemoved(VLogic& logic) {
    auto* panel = dynamic_cast<VPanel*>(&logic);
    if (!panel) return;

    panel->onPanelStateChange.Unsubscribe(*this);
    RemoveFromStack(panel);
    CancelOpenRequest(panel);
    // Needed besides the cancel, which drops callbacks only for a panel still waiting, not for one
    // already in the stack.
    _waitOpenCallBackListDict.Remove(panel);
    _waitClosedCallBackListDict.Remove(panel);
}

void VUIModule::DoDestroy() {
    ClosePanels({}, true);
    VModule::DoDestroy();

    _waitOpenList.clear();
    _waitOpenCallBackListDict.clear();
    _waitClosedCallBackListDict.clear();
    _dynamicDepthPanelList.clear();
    _fixDepthPanelList.clear();
}

VPanel* VUIModule::GetPanel(const VType& type) const {
    return dynamic_cast<VPanel*>(GetLogic(type));
}

VPanelList VUIModule::allPanels() const {
    VPanelList panels;
    for (const std::shared_ptr<VLogic>& logic : allLogicList()) {
        if (auto* panel = dynamic_cast<VPanel*>(logic.get())) panels.push_back(panel);
    }
    return panels;
}

void VUIModule::PreLoadAllPanel() {
    for (VPanel* panel : allPanels()) panel->Load();
}

bool VUIModule::OpenPanel(const VType& type, bool direct, Callback<VPanel&> callBack, VArgs args) {
    VPanel* panel = GetPanel(type);
    if (!panel) Log::Warning("{},未注册，无法打开!", type.name());
    return OpenPanel(panel, direct, std::move(callBack), std::move(args));
}

// True only when this call queues a new request. A panel already waiting or in the stack gives
// false, yet the callback is kept and runs once the panel is open, at the next update if it
// already is. A null or destroyed panel drops the callback.
bool VUIModule::OpenPanel(VPanel* panel, bool direct, Callback<VPanel&> callBack, VArgs args) {
    if (!panel || panel->isDestroyed()) return false;

    _waitOpenCallBackListDict[panel].push_back(std::move(callBack));
    if (IsPanelInStack(panel)) {
        Log::Info("{},已经将要打开……", VType::Of(*panel).name());
        return false;
    }
    if (IsWaiting(panel)) {
        Log::Info("{},正在等待打开……", VType::Of(*panel).name());
        return false;
    }

    _waitOpenList.push_back({panel, direct, args});
    RefreshTaps();
    // Only now, so that what the interrupted close calls back finds the panel on its way again.
    CompleteClose(*panel);
    if (panel->isScreen()) EndScreens(direct, panel);
    panel->Load({*this, [this](VPanel& loaded) { OnPanelPreLoadComplete(loaded); }}, std::move(args));
    return true;
}

void VUIModule::OnPanelPreLoadComplete(VPanel& panel) {
    // A request called off during its load is no longer found, and the finished load then opens
    // nothing.
    const auto request = std::ranges::find(_waitOpenList, &panel, &OpenRequest::panel);
    if (request != _waitOpenList.end()) request->isLoaded = true;
}

void VUIModule::ClosePanel(const VType& type, bool direct, Callback<VPanel&> callback, bool releaseAtlasWhenClosed) {
    VPanel* panel = GetPanel(type);
    if (!panel) Log::Warning("关闭一个未注册的界面,{}", type.name());
    ClosePanel(panel, direct, std::move(callback), releaseAtlasWhenClosed);
}

void VUIModule::ClosePanel(VPanel* panel, bool direct, Callback<VPanel&> callback, bool releaseAtlasWhenClosed) {
    // Null also goes this way, being in neither list. A panel outside the stack loses any waiting
    // request, and the callback given here is not called.
    if (!RemoveFromStack(panel)) {
        CancelOpenRequest(panel);
        return;
    }
    if (panel->isDestroyed()) return;

    // An opening still under way is finished first, so its callers hear of it before the close
    // begins.
    CompleteOpen(*panel);
    _waitClosedCallBackListDict[panel].push_back(std::move(callback));
    panel->Close(direct, releaseAtlasWhenClosed);
}

void VUIModule::ClosePanels(const std::vector<VType>& types, bool except) {
    VPanelList listed;
    for (const VType& type : types) listed.push_back(GetPanel(type));

    for (VPanel* panel : except ? allPanels() : listed) {
        if (except && Holds(listed, panel)) continue;
        if (dynamic_cast<VFirstLoadingPanel*>(panel) || dynamic_cast<VOtherLoadingPanel*>(panel)) continue;
        ClosePanel(panel, true);
    }
}

void VUIModule::EndScreens(bool direct, const VPanel* staying) {
    for (VPanel* screen : allPanels()) {
        if (screen == staying || !screen->isScreen()) continue;
        ClosePanel(screen, direct);
        screen->OnScreenEnded();
    }
}

void VUIModule::TogglePanel(VPanel* panel, bool direct, Callback<VPanel&> callBack, VArgs args) {
    // A waiting panel counts as on, so a second toggle before it has loaded calls the opening off.
    if (IsPanelWillOpened(panel)) {
        ClosePanel(panel, direct, std::move(callBack));
    } else {
        OpenPanel(panel, direct, std::move(callBack), std::move(args));
    }
}

// The load itself runs on; only the request and its callbacks go, the callbacks uncalled. Taps are
// refreshed because the waiting panel may have been holding them back.
void VUIModule::CancelOpenRequest(VPanel* panel) {
    if (!IsWaiting(panel)) return;

    std::erase_if(_waitOpenList, [panel](const OpenRequest& request) { return request.panel == panel; });
    _waitOpenCallBackListDict.Remove(panel);
    RefreshTaps();
}

bool VUIModule::RemoveFromStack(VPanel* panel) {
    // The sum makes both erasures run, where a logical or could skip the second.
    return std::erase(_dynamicDepthPanelList, panel) + std::erase(_fixDepthPanelList, panel) > 0;
}

void VUIModule::DoUpdate() {
    VModule::DoUpdate();
    if (VDebugWindow::IsToggledBy(VGMPanel::toggleKeyCode)) TogglePanel<VGMPanel>();
    ServeWaitList();

    // Any callback may change both tables, so each panel is checked only when its turn has come.
    for (VPanel* panel : _waitOpenCallBackListDict.keys()) {
        // A reopened panel that still waits has callbacks here but is not in the stack, so they
        // stay for the new opening.
        if (IsPanelInStack(panel) && panel->isOpened()) CompleteOpen(*panel);
    }
    for (VPanel* panel : _waitClosedCallBackListDict.keys()) {
        if (_waitClosedCallBackListDict.Contains(panel) && panel->isClosed()) CompleteClose(*panel);
    }
}

void VUIModule::ServeWaitList() {
    // Strictly in order of request: with A still loading and B loaded, B waits, so the stack
    // follows the order of the requests and not of the loads.
    while (!_waitOpenList.empty() && _waitOpenList.front().isLoaded) {
        VPanel& panel = *_waitOpenList.front().panel;
        // A close still under way is ended before the reopening, so that its callers are not told
        // after the panel is open again.
        if (panel.isClosing() || _waitClosedCallBackListDict.Contains(&panel)) {
            CompleteClose(panel);
            continue;  // Its callbacks may have changed the queue.
        }

        // Taken out before Open, whose callbacks may add to the list and move its entries.
        const OpenRequest request = std::move(_waitOpenList.front());
        _waitOpenList.erase(_waitOpenList.begin());
        (panel.hasFixDepth() ? _fixDepthPanelList : _dynamicDepthPanelList).push_back(&panel);
        AddToDirveList(panel.SharedAs<VPanel>());
        // First, so that a panel that works out positions as it opens finds its camera in place.
        UpdatePanelLevel();
        panel.Open(request.direct, request.args);
    }
}

void VUIModule::CompleteOpen(VPanel& panel) {
    if (panel.isOpening()) panel.Opened();
    // Had that closed the panel and asked for it again, the callbacks would be those of the new request.
    if (!IsWaiting(&panel)) Deliver(_waitOpenCallBackListDict, panel);
}

void VUIModule::CompleteClose(VPanel& panel) {
    if (panel.isClosing()) panel.Closed();
    Deliver(_waitClosedCallBackListDict, panel);
}

void VUIModule::FocusPanel(VPanel* target) {
    // Holds comes first, as it also rules out an empty list before back is read. Fixed-depth
    // panels cannot be focused and stay where their depth puts them.
    if (!Holds(_dynamicDepthPanelList, target) || _dynamicDepthPanelList.back() == target) return;

    std::erase(_dynamicDepthPanelList, target);
    _dynamicDepthPanelList.push_back(target);
    UpdatePanelLevel();
}

// Numbers from 1, open-order panels first. With A and B in open order, C at depth 10 and D at
// depth 5, the levels are A 1, B 2, D 3, C 4; equal depths keep their open order.
void VUIModule::UpdatePanelLevel() {
    std::ranges::stable_sort(_fixDepthPanelList, {}, &VPanel::fixDepth);
    int level = 0;
    for (VPanel* panel : panelStack()) panel->UpdateLevels(++level);
}

bool VUIModule::IsWaiting(const VPanel* panel) const {
    return std::ranges::find(_waitOpenList, panel, &OpenRequest::panel) != _waitOpenList.end();
}

bool VUIModule::IsPanelInStack(const VPanel* target) const {
    return Holds(_dynamicDepthPanelList, target) || Holds(_fixDepthPanelList, target);
}

bool VUIModule::IsAnyDynamicPanelWaiting() const {
    return std::ranges::any_of(_waitOpenList, [](const OpenRequest& request) { return !request.panel->hasFixDepth(); });
}

// While a panel without a fixed depth waits, the others of its kind ignore taps, so a second tap
// cannot ask for something else during the load; fixed-depth panels go on taking them.
bool VUIModule::TakesTaps(const VPanel& panel) const {
    const bool isShown = (panel.isOpened() || panel.isOpening()) && !panel.isClosing();
    return isShown && (panel.hasFixDepth() || !IsAnyDynamicPanelWaiting());
}

// Goes through all panels, since one request joining or leaving the wait list can change the
// answer for many of them.
void VUIModule::RefreshTaps() {
    for (VPanel* panel : allPanels()) panel->SetTakesTaps(TakesTaps(*panel));
}

bool VUIModule::IsPanelWillOpened(const VPanel* target) const {
    return IsPanelInStack(target) || IsWaiting(target);
}

VPanelList VUIModule::panelStack() const {
    VPanelList stack = _dynamicDepthPanelList;
    stack.insert(stack.end(), _fixDepthPanelList.begin(), _fixDepthPanelList.end());
    return stack;
}

VPanel* VUIModule::GetTopPanel(const VPanelList& excludeList, bool containFixDepth) const {
    // Fixed-depth panels lie above the rest, so with them included the highest of them is found
    // first.
    const VPanelList stack = containFixDepth ? panelStack() : _dynamicDepthPanelList;
    for (VPanel* panel : std::views::reverse(stack)) {
        if (!Holds(excludeList, panel)) return panel;
    }
    return nullptr;
}

bool VUIModule::IsPanelOnTop(const VPanel* target, bool containFixDepth, const VPanelList& excludeList,
                             bool requestOpened) const {
    // The null check matters: an empty stack has a null top, which would equal a null target.
    return target && target == GetTopPanel(excludeList, containFixDepth) && (!requestOpened || target->isOpened());
}

bool VUIModule::IsTouchOrMouseOnUI(Vec2 screenPosition) const {
    return EventSystem::Raycast(screenPosition) != nullptr;
}

bool VUIModule::AnyTouchOrMouseOnUI() const {
    return std::ranges::any_of(Input::touches(),
                               [this](const Touch& touch) { return IsTouchOrMouseOnUI(touch.position); });
}

float VUIModule::templetUIScale() const {
    return _templetCanvasScale->scaleFactor();
}

bool VUIModule::enableUI() const {
    // Without a template camera the UI reads as off and SetEnableUI does nothing.
    return _templetCamera && _templetCamera->isEnabled();
}

void VUIModule::SetEnableUI(bool enable) {
    if (_templetCamera) _templetCamera->SetEnabled(enable);
}

}  // namespace Trelix
