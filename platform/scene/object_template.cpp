/*
 * Builds node trees from JSON descriptions. `TreeBuilder` makes the nodes and attaches the
 * components under an inactive root, queues the component members, and then reads their fields,
 * resolving references by path or by field name. Setting the root's active flag comes last and may
 * wake the tree. `Load` runs such a build once and throws the tree away: this tests the
 * description and fills `_assets`, from which `Instantiate` is served later.
 */
#include "platform/scene/object_template.h"

#include <fmt/core.h>

#include "platform/core/text.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/ref_fields.h"

namespace Platform {
namespace {

const AssetType<ObjectTemplate> kObjectTemplateType("ObjectTemplate");

// "Image" names a component, while "active" is a member of the node.
bool NamesComponent(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

// The node itself is offered first, then its components in the order of attachment.
SceneObject* ObjectOn(Node& node, ObjectLinker::Accepts accepts) {
    if (accepts(node)) return &node;
    for (const auto& component : node.components()) {
        if (accepts(*component)) return component.get();
    }
    return nullptr;
}

/// The shallowest match, so that a name inside a shared fragment never hides the template's own.
template <class Match>
SceneObject* SearchByLevel(Node& top, Match match) {
    // Children are appended behind the nodes still waiting, so one level is finished before the
    // next begins. The loop goes by index because the vector grows under it.
    std::vector<Node*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (SceneObject* found = match(*queue[i])) return found;
        queue.insert(queue.end(), queue[i]->children().begin(), queue[i]->children().end());
    }
    return nullptr;
}

/// Makes all nodes and components first and reads the fields afterwards, so that references can point forward.
class TreeBuilder final : ObjectLinker {
public:
    TreeBuilder(const FieldContext& context, const TreeFaultHandler& onFault) : _context(context), _onFault(onFault) {
        // Sends references met while reading fields to this builder. Only its own copy of the
        // context is changed.
        _context.objects = this;
    }

    Ref<Node> Build(const Json& description, const Ref<Node>& parent) {
        _root = Node::Create("", parent);
        // Comes before any component is attached, so that none can wake until the fields are read.
        _root->SetActive(false);
        try {
            const bool active = BuildNode(*_root, description, 0);
            for (const Pending& pending : _pending) ReadComponent(pending);
            _root->SetActive(active);
        } catch (...) {
            // Takes the half-built tree out of the scene before the error goes on to the caller.
            if (_root) _root->DestroyNow();
            throw;
        }
        return _root;
    }

private:
    // Points into the description, which therefore has to outlive the build. The node's
    // description is kept for the fault handler.
    struct Pending {
        Component* component;
        const Json* nodeDescription;
        const Json::Object::value_type* member;
    };

    template <class Step>
    void Try(const Node& node, const Json& description, std::string_view what, Step step) {
        // Without a handler, the first fault ends the build as a `JsonError` that names the node
        // and the member. With one, the fault is reported, the rest of this step is skipped and
        // the build goes on.
        try {
            step();
        } catch (const std::exception& error) {
            const std::string fault = fmt::format("{}: {}: {}", node.name(), what, error.what());
            if (!_onFault) throw JsonError(fault);
            _onFault(description, fault);
        }
    }

    /// Returns whether the node is to be active.
    bool BuildNode(Node& node, const Json& description, int inheritedLayer) {
        bool active = true;
        // Set before the members are read, so that a "layer" among them can override it.
        node.SetLayer(inheritedLayer);
        for (const auto& member : description.AsObject()) {
            const auto& [key, value] = member;
            Try(node, description, key, [&, &key = key, &value = value] {
                if (key == "active") {
                    active = value.AsBool();
                } else if (NamesComponent(key)) {
                    _pending.push_back({&AddComponent(node, key), &description, &member});
                } else if (key != "children") {
                    ReadNodeMember(node, key, value);
                }
            });
        }

        // Left until the other members are read, so that a "layer" written after "children" still
        // reaches them.
        if (const Json* children = description.Find("children")) {
            for (const Json& childDescription : children->AsArray()) {
                const Ref<Node> child = Node::Create("", node);
                child->SetActive(BuildNode(*child, childDescription, node.layer()));
            }
        }
        return active;
    }

    static Component& AddComponent(Node& node, std::string_view name) {
        std::unique_ptr<Component> component = MakeComponent(name);
        if (!component) throw JsonError("there is no such component");
        return node.Attach(std::move(component));
    }

    void ReadNodeMember(Node& node, std::string_view key, const Json& value) const {
        const auto vector = [&] {
            Vec3 result;
            FromJson(value, result);
            return result;
        };
        if (key == "name") return node.SetName(value.AsString());
        if (key == "layer") return node.SetLayer(value.AsInt());
        if (key == "position") return node.SetLocalPosition(vector());
        if (key == "rotation") return node.SetLocalEulerAngles(vector());
        if (key == "scale") return node.SetLocalScale(vector());
        // Reached by unknown keys, which are ignored unless the context is strict.
        if (_context.strict) throw JsonError("a node has no such member");
    }

    void ReadComponent(const Pending& pending) {
        // `Resolve` and `ResolveAbsent` start their search from this component's node.
        _reading = pending.component;
        Try(_reading->node(), *pending.nodeDescription, pending.member->first, [&] {
            FieldVisitor field = FieldVisitor::Reading(pending.member->second, _context);
            bool enabled = _reading->isEnabled();
            field("enabled", enabled);
            _reading->SetEnabled(enabled);
            _reading->Fields(field);
            field.Finish();
        });
    }

    Json ReferenceTo(SceneObject&) override { return {}; }

    // Searches outwards: first from the component's own node and those below it, then from the
    // parent and its whole tree, up to `_root`. For a component on "rot", the path "rot/model" may
    // match nothing from "rot" down but is found from the parent. The nearest scope wins, so where
    // names repeat, a component gets the one close to it.
    SceneObject* Resolve(const Json& reference, Accepts accepts) override {
        const auto match = [&](const Node& start) -> SceneObject* {
            const Ref<Node> node = start.Find(reference.AsString());
            // A path with ".." can lead above the tree, and a node out there is not accepted.
            return node && node->IsWithin(*_root) ? ObjectOn(*node, accepts) : nullptr;
        };
        for (Node* scope = &_reading->node(); scope && scope->IsWithin(*_root); scope = scope->parentPointer()) {
            if (SceneObject* found = SearchByLevel(*scope, match)) return found;
            // A path that starts with a dot is relative to the component's place, so the outer
            // scopes are not tried.
            if (reference.AsString().starts_with('.')) break;
        }
        // The root has no parent within the tree to be found from.
        if (SceneObject* found = _root->name() == reference.AsString() ? ObjectOn(*_root, accepts) : nullptr)
            return found;
        throw JsonError(fmt::format("there is no node {} with the right component", reference.Dump()));
    }

    SceneObject* ResolveAbsent(std::string_view fieldName, Accepts accepts) override {
        if (!_reading->bindsFieldsByName()) return nullptr;
        // Drops the last part: "play_all_button" looks for "play_all". Without an underscore
        // `rfind` gives `npos`, and the whole name is used.
        const std::string_view name = fieldName.substr(0, fieldName.rfind('_'));
        SceneObject* found = SearchByLevel(_reading->node(), [&](Node& node) {
            return Text::EqualsIgnoringCase(node.name(), name) ? ObjectOn(node, accepts) : nullptr;
        });
        if (!found) throw JsonError(fmt::format("there is no child \"{}\" with the right component", name));
        return found;
    }

    FieldContext _context;
    const TreeFaultHandler& _onFault;
    Ref<Node> _root;
    std::vector<Pending> _pending;
    Component* _reading = nullptr;
};

/// Answers from the assets that a template holds. With a source, it adds those that it lacks.
template <class Map>
class HeldAssets final : public AssetResolver {
public:
    explicit HeldAssets(Map& held, AssetResolver* source = nullptr) : _held(held), _source(source) {}

    std::shared_ptr<Asset> FindAsset(std::string_view path) override {
        if (const auto found = _held.find(path); found != _held.end()) return found->second;
        // Over a const map this branch is not compiled, so an asset that is not held comes back as
        // null.
        if constexpr (!std::is_const_v<Map>) {
            // The right side is evaluated first, so a source that throws leaves no empty entry in
            // the map.
            if (_source) return _held[std::string(path)] = _source->FindAsset(path);
        }
        return nullptr;
    }

private:
    Map& _held;
    AssetResolver* _source;
};

}  // namespace

void ObjectTemplate::Load(const AssetData& data, const FieldContext& context) {
    _description = data.description;
    HeldAssets assets(_assets, context.assets);

    const Ref<Node> cradle = Node::Create();
    // Under an inactive node no component wakes, so this trial build runs neither `OnAwake` nor,
    // when it is destroyed, `OnDestroy`.
    cradle->SetActive(false);
    cradle->Destroy();  // In case the tree is refused.
    BuildTree(_description, cradle, {.strict = context.strict, .assets = &assets});
    cradle->DestroyNow();
}

Ref<Node> ObjectTemplate::Instantiate(Ref<Node> parent) const {
    // The map is const here: instances share the assets that `Load` gathered and cannot add to
    // them.
    HeldAssets assets(_assets);
    return BuildTree(_description, std::move(parent), {.assets = &assets});
}

Ref<Node> BuildTree(const Json& description, Ref<Node> parent, const FieldContext& context,
                    const TreeFaultHandler& onFault) {
    return TreeBuilder(context, onFault).Build(description, parent);
}

}  // namespace Platform
