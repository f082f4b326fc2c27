/*
 * Maintains the tree of nodes: links, activity, poses and attached components. Activation settles
 * the flags of the whole tree before any hook runs, since a hook may change the tree again.
 * Destruction goes the other way: hooks first, while the tree is still whole, then the unlinking.
 * Local poses are the source of truth, and the world matrix is a cache that is marked stale
 * downwards and rebuilt on demand. Nodes without a parent sit in the scene's root list, which
 * `siblings` hides from the other methods.
 */
#include "platform/scene/node.h"

#include <stdexcept>

#include "platform/scene/scene.h"

namespace Platform {
namespace {

/// Hooks may add and remove components, so they are called over a copy of the list.
void AppendComponents(const Node& node, std::vector<Component*>& list) {
    for (const auto& component : node.components()) list.push_back(component.get());
}

std::vector<Component*> ComponentsOfTree(const Node& root) {
    std::vector<Component*> list;
    root.ForEachInTree([&](const Node& node) { AppendComponents(node, list); });
    return list;
}

// Keeps a zero scale from producing infinities: (6, 4, 5) over (3, 0, 1) gives (2, 0, 5).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Scene& scene = Scene::Current();
    Node* node = new Node(std::move(name));  // The tree owns it until `DestroyNow`.
    node->_parent = parent.get();
    node->_activeInHierarchy = !parent || parent->_activeInHierarchy;
    node->siblings().push_back(node);
    ++scene._nodeCount;
    if (parent) parent->NotifyChildrenChanged();
    return node;
}

void Node::Destroy() {
    if (!_isDying) Scene::Current()._doomedNodes.emplace_back(this);
}

void Node::DestroyNow() {
    if (_isDying) return;

    // The hooks may add to the tree or rescue parts of it, so look again until all that is still here has been told.
    for (bool toldAny = true; toldAny;) {
        toldAny = false;
        // Set before the hooks, so that a `DestroyNow` called from one of them returns at once.
        _isDying = true;
        for (Component* component : ComponentsOfTree(*this)) {
            // An earlier hook may have destroyed this component or moved its node out of the tree;
            // either way it is passed over.
            if (component->_isDying || !component->node().IsWithin(*this)) continue;
            component->RunDestroyHooks();
            toldAny = true;
        }
    }
    if (!lifeline().isAlive()) return;  // A hook destroyed an ancestor, and this tree with it.

    Scene& scene = Scene::Current();
    // Must come before `_parent` is cleared, since `siblings` chooses the list by it.
    std::erase(siblings(), this);
    ForEachInTree([&](Node& node) {
        node._isDying = true;
        node._activeInHierarchy = false;
        node.EndLife();
        for (const auto& component : node._components) component->EndLife();
        scene._graveyard.emplace_back(&node);
        --scene._nodeCount;
    });
    if (Node* parent = std::exchange(_parent, nullptr)) parent->NotifyChildrenChanged();
}

std::string Node::path() const {
    return _parent ? _parent->path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    RefreshActivity();
    if (_parent) _parent->NotifyChildrenChanged();
}

void Node::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // `Refresh` reads the flags afresh, so if a hook toggles activity again, the components after
    // it go by the current state and not by the one that started the loop.
    for (Component* component : affected) component->Refresh();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && lifeline().isAlive() && (!_parent || _parent->_activeInHierarchy);
    // The nodes below depend on this one only through this flag, so an unchanged flag ends the
    // walk.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    AppendComponents(*this, affected);
    for (Node* child : _children) child->PropagateActivity(affected);
}

void Node::NotifyChildrenChanged() {
    // Goes by index because `OnChildrenChanged` may attach components and so reallocate the
    // vector.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (!_components[i]->_isDying) _components[i]->OnChildrenChanged();
    }
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("there is no layer " + std::to_string(layer));
    _layer = layer;
}

void Node::SetLayerOfTree(int layer) {
    ForEachInTree([layer](Node& node) { node.SetLayer(layer); });
}

std::vector<Node*>& Node::siblings() const {
    return _parent ? _parent->_children : Scene::Current()._roots;
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < childCount() ? _children[index] : nullptr;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    // Giving the present parent again does nothing, not even a move to the last place.
    if (parent == _parent || !lifeline().isAlive()) return;
    // A cycle would leave the recursive walks, such as `path`, without an end.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(path() + " cannot be put inside itself");

    // The world values have to be read while the old parent is still linked.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    std::erase(siblings(), this);
    Node* oldParent = std::exchange(_parent, parent.get());
    siblings().push_back(this);
    // The local pose may stay the same while the world pose changes, so the setters below cannot
    // be relied on to mark it.
    MarkWorldStale();
    if (keep == Keep::WorldPose) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        // Scales multiply axis by axis down the tree: a world scale of 6 under a parent of 3
        // becomes a local 2.
        SetLocalScale(_parent ? DivideOrZero(oldScale, _parent->worldScale()) : oldScale);
    }

    for (Component* component : ComponentsOfTree(*this)) {
        if (!component->_isDying) component->OnParentChanged(*this, oldParent, keep == Keep::WorldPose);
    }
    // Comes after `OnParentChanged`, so components hear of the new parent before it enables or
    // disables them.
    RefreshActivity();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (_parent) _parent->NotifyChildrenChanged();
}

int Node::siblingIndex() const {
    const std::vector<Node*>& list = siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& list = siblings();
    // Nothing to erase means that the node was destroyed and is in no list.
    if (std::erase(list, this) == 0) return;
    // The range is that of the list without this node: among four siblings, index 9 is clamped to
    // 3, the last place. `SetAsLastSibling` relies on this, as it passes the full size.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
    if (_parent) _parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(siblings().size()));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Takes one step off the path and leaves the rest to recursion: "rot/model" looks for a child
// "rot" and asks it for "model". If several children are called "rot", the next is tried when one
// has no "model".
Ref<Node> Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    if (step == ".") return Find(rest);
    if (step == "..") return _parent ? _parent->Find(rest) : nullptr;
    for (const Node* child : _children) {
        if (child->_name != step) continue;
        if (Ref<Node> found = child->Find(rest)) return found;
    }
    return nullptr;
}

Ref<Node> Node::FindDeep(std::string_view name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
        if (Ref<Node> found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkWorldStale();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkWorldStale();
}

void Node::ResetLocalPose() {
    SetLocalPosition(kZero);
    SetLocalRotation(kNoRotation);
    SetLocalScale(kOne);
}

Quat Node::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

Vec3 Node::worldScale() const {
    return _parent ? _parent->worldScale() * _localScale : _localScale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation));
}

// Undoes the transforms from the root down, each in the order offset, rotation, scale. With local
// position 10, scale 2 and no rotation, x = 14 becomes (14 - 10) / 2 = 2. No matrix is inverted,
// so a zero scale is no obstacle.
Vec3 Node::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

// A stale node has only stale descendants, so the walk can stop at one.
void Node::MarkWorldStale() {
    if (std::exchange(_isWorldStale, true)) return;
    for (Node* child : _children) child->MarkWorldStale();
}

void Node::RefreshWorldMatrix() const {
    const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
    // Asking the parent refreshes stale ancestors first. A fresh node thus has only fresh
    // ancestors, which `MarkWorldStale` counts on.
    _worldMatrix = _parent ? _parent->worldMatrix() * local : local;
    _isWorldStale = false;
    // Several changes between two reads count as one.
    ++_poseVersion;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    if (!lifeline().isAlive()) ThrowEmptyRef(typeid(Node));
    Component& attached = *_components.emplace_back(std::move(component));
    // `_node` has to be set before `OnAttach` can use `node()`, and `Refresh` comes last because
    // it may call `OnAwake`. The component lives on the heap, so `attached` stays good even if a
    // hook makes the vector grow.
    attached._node = this;
    attached.OnAttach();
    attached.Refresh();
    return attached;
}

}  // namespace Platform
