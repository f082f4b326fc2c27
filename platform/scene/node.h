#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Platform {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr int kLayerCount = 32;

enum class Keep { LocalPose, WorldPose };
enum class Search { ActiveOnly, IncludeInactive };

/// An object of the scene: a name, a pose, ordered children and components.
class Node final : public SceneObject {
public:
    /// An active, empty node at its parent's origin, on layer 0.
    static Ref<Node> Create(std::string name = "", Ref<Node> parent = nullptr);

    /// A deep copy under `parent` with the same local pose. References within the tree lead into the copy; listeners
    /// and components without a `ComponentType` are left behind.
    Ref<Node> Clone(Ref<Node> parent = nullptr) const;

    /// With all descendants, at the end of the frame. Repeating either is harmless.
    void Destroy();
    void DestroyNow();
    /// Lets this root node survive scene loads.
    void KeepAcrossScenes() { _isKept = true; }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, for messages.
    std::string path() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int layer() const { return _layer; }
    bool IsOnLayers(LayerMask mask) const { return (mask >> _layer & 1) != 0; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    // Hierarchy.

    Ref<Node> parent() const { return _parent; }
    /// For tight loops; null for a root.
    Node* parentPointer() const { return _parent; }
    /// The live list: copy it before a loop that may change it.
    const std::vector<Node*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    /// Empty when out of range.
    Ref<Node> Child(int index) const;
    /// Becomes the last child of `parent`, or a root.
    void SetParent(Ref<Node> parent, Keep keep = Keep::LocalPose);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    /// By a path of child names ("rot/model"; ".." is the parent, "" and "." this node). Finds inactive nodes too.
    Ref<Node> Find(std::string_view path) const;
    /// The first descendant of that name, depth first. Finds inactive nodes too.
    Ref<Node> FindDeep(std::string_view name) const;

    /// Calls `visit(Node&)` for this node and its descendants, depth first. The visit must not change the tree.
    template <class Visit>
    void ForEachInTree(Visit&& visit, Search search = Search::IncludeInactive) const {
        visit(const_cast<Node&>(*this));
        for (const Node* child : _children) {
            if (child->_activeSelf || search == Search::IncludeInactive) child->ForEachInTree(visit, search);
        }
    }

    // Pose.

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    Vec3 localEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    /// At the parent's origin, unrotated, at scale 1.
    void ResetLocalPose();

    Vec3 position() const { return _parent ? Vec3(worldMatrix()[3]) : _localPosition; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// The product of the scales from the root down.
    Vec3 worldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - position(), up)); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    const Mat4& worldMatrix() const {
        if (_isWorldStale) RefreshWorldMatrix();
        return _worldMatrix;
    }
    /// Changes whenever the world pose may have, so that what is derived from it can be cached.
    std::uint32_t poseVersion() const {
        if (_isWorldStale) RefreshWorldMatrix();
        return _poseVersion;
    }
    Vec3 TransformPoint(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

    // Components.

    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Attaches and, on an active node, wakes the component.
    Component& Attach(std::unique_ptr<Component> component);

    /// The first component that is a `T`, which may also be an interface; null when none is.
    template <class T>
    T* TryGet() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> Get() const {
        return TryGet<T>();
    }

    template <class T>
    Ref<T> GetOrAdd() {
        T* existing = TryGet<T>();
        return existing ? Ref<T>(existing) : Add<T>();
    }

    /// On this node or the nearest ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node; node = node->_parent) {
            if (T* match = node->TryGet<T>()) return match;
        }
        return nullptr;
    }

    /// On this node or a descendant, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = TryGet<T>()) return match;
        for (const Node* child : _children) {
            if (!child->_activeSelf && search == Search::ActiveOnly) continue;
            if (Ref<T> match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        const auto collect = [&](const Node& node) {
            for (const auto& component : node._components) {
                if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
            }
        };
        ForEachInTree(collect, search);
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Component;
    friend class Scene;

    explicit Node(std::string name) : _name(std::move(name)) {}

    std::vector<Node*>& siblings() const;
    void MarkWorldStale();
    void RefreshWorldMatrix() const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale = kOne;
    mutable Mat4 _worldMatrix{1};
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isWorldStale = true;

    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _isKept = false;
    bool _isDying = false;
};

}  // namespace Platform
