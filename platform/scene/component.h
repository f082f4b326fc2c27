#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/ref.h"

namespace Platform {

class FieldVisitor;
class Node;

/// Data and conduct attached to a node. Made by `Node::Add` or from a template.
class Component : public SceneObject {
public:
    Node& node() const { return *_node; }

    bool isEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy: true from `OnEnable` to `OnDisable`.
    bool isActiveAndEnabled() const { return _isLive; }

    /// At the end of the frame. Repeating either is harmless.
    void Destroy();
    void DestroyNow();

    /// The values that a template sets and a deep copy carries over. Call the base's first.
    virtual void Fields(FieldVisitor& /*field*/) {}

    /// When true, a `Ref` field that the template leaves out is bound by its name: `play_button` is the descendant
    /// "play" (or the node itself), and it is an error if there is none with such a component.
    virtual bool bindsFieldsByName() const { return false; }

protected:
    /// On joining its node, active or not, before any field is read.
    virtual void OnAttach() {}
    /// Once, when the node is first active in the hierarchy; the whole copied tree has its fields by then.
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after `OnAwake`. Every `Ref` into the tree being destroyed is still good.
    virtual void OnDestroy() {}
    /// The node or one of its ancestors has a new parent. For the node itself `moved` is that node.
    virtual void OnParentChanged(Node& /*moved*/, Node* /*oldParent*/, bool /*keptWorldPose*/) {}
    /// A direct child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scene;

    /// Brings the hooks in line with the flags.
    void Refresh();
    void RunDestroyHooks();
    virtual void SetLive(bool live);

    Node* _node = nullptr;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _isDying = false;

    friend class Behaviour;
};

/// A component that takes part in the frame while it is active and enabled, in the order of enabling.
class Behaviour : public Component {
protected:
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// The pass in which the debug GUI may be called.
    virtual void OnGui() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;

    void SetLive(bool live) final;

    bool _hasStarted = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
void RegisterComponentType(std::string_view name, const std::type_info& type, ComponentFactory make);

/// Lets templates name a component class and deep copies carry it. Defined once in the class's source file:
/// `const ComponentType<Image> kImageType("Image");`.
template <class T>
struct ComponentType {
    explicit ComponentType(std::string_view name) {
        RegisterComponentType(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
};

}  // namespace Platform
