/*
 * Keeps a component's hooks in step with its state. Node activity, the enabled flag and
 * destruction all lead to `Refresh`, which compares the flags with what the hooks were last told
 * and calls those still due. Destruction marks the component as dying first, so the same `Refresh`
 * disables it and cannot wake it.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/active_set.h"
#include "platform/scene/scene.h"

namespace Platform {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    Refresh();
}

void Component::Destroy() {
    if (!_isDying) Scene::Current()._doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (_isDying) return;
    RunDestroyHooks();
    EndLife();

    auto& siblings = _node->_components;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& each) { return each.get() == this; });
    // Moved to the graveyard instead of freed here, since one of the object's own methods may
    // still be running.
    Scene::Current()._graveyard.push_back(std::move(*self));
    siblings.erase(self);
}

void Component::Refresh() {
    if (!_node) return;
    if (!_isAwake && !_isDying && _node->activeInHierarchy()) {
        _isAwake = true;
        Guarded([this] { OnAwake(); });
    }

    // Worked out after `OnAwake`, which may itself change the flags.
    const bool live = _isEnabled && !_isDying && _node->activeInHierarchy();
    if (live == _isLive) return;
    // Set before the hook, so that a nested `Refresh` finds nothing left to do.
    SetLive(live);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
    if (std::exchange(_isDying, true)) return;
    Refresh();
    if (_isAwake) Guarded([this] { OnDestroy(); });
}

void Component::SetLive(bool live) {
    _isLive = live;
}

void Behaviour::SetLive(bool live) {
    Component::SetLive(live);
    live ? ActiveSet<Behaviour>::Get().Add(*this) : ActiveSet<Behaviour>::Get().Remove(*this);
}

}  // namespace Platform
