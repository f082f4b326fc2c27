/*
 * Makes a deep copy of a tree in two passes. The first creates nodes and components and records
 * which original each stands for; the second writes an original's fields to JSON and reads them
 * into its twin. By then all twins exist, so a reference can be led to its copy whichever way it
 * points. The root gets its active flag last, which may wake the copy.
 */
#include <unordered_map>

#include "platform/core/asset.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/ref_fields.h"

namespace Platform {
namespace {

/// Copies a tree by writing each component's fields and reading them into its twin. Objects and assets travel as places
/// in two lists.
class Cloner final : ObjectLinker, AssetResolver {
public:
    Ref<Node> Clone(const Node& original, const Ref<Node>& parent) {
        // Copied as a detached root and moved afterwards, so that `parent` may lie inside the
        // original without a child list growing during the walk.
        const Ref<Node> root = CopyNodes(original, nullptr);
        root->SetParent(parent);

        const FieldContext context{.assets = this, .objects = this};
        for (const auto& [source, twin] : _components) FromJson(ToJson(*source, context), *twin, context);
        root->SetActive(original.activeSelf());
        return root;
    }

private:
    /// The root stays inactive, so that nothing wakes before it has its fields.
    Ref<Node> CopyNodes(const Node& original, const Ref<Node>& parent) {
        const Ref<Node> copy = Node::Create(original.name(), parent);
        _twins[&original] = copy.get();
        copy->SetActive(parent && original.activeSelf());
        copy->SetLayer(original.layer());
        copy->SetLocalPosition(original.localPosition());
        copy->SetLocalRotation(original.localRotation());
        copy->SetLocalScale(original.localScale());

        for (const auto& component : original.components()) {
            std::unique_ptr<Component> twin = MakeComponentLike(*component);
            if (!twin) continue;
            // Calls no hooks: without a node, `Refresh` returns at once.
            twin->SetEnabled(component->isEnabled());
            _twins[component.get()] = twin.get();
            _components.emplace_back(component.get(), &copy->Attach(std::move(twin)));
        }
        for (const Node* child : original.children()) CopyNodes(*child, copy);
        return copy;
    }

    Json ReferenceTo(SceneObject& object) override {
        const auto twin = _twins.find(&object);
        // An object outside the tree has no twin, so the copy refers to the same object as the
        // original. The JSON holds just an index: the third reference written is 2, and `Resolve`
        // reads entry 2.
        _objects.push_back(twin == _twins.end() ? &object : twin->second);
        return _objects.size() - 1;
    }

    SceneObject* Resolve(const Json& reference, Accepts) override { return _objects.at(reference.AsInt()); }
    SceneObject* ResolveAbsent(std::string_view, Accepts) override { return nullptr; }

    std::string ReferenceTo(const std::shared_ptr<Asset>& asset) override {
        _assets.push_back(asset);
        // Assets are shared, not copied; "0" stands for the first one written.
        return std::to_string(_assets.size() - 1);
    }

    std::shared_ptr<Asset> FindAsset(std::string_view place) override {
        return _assets.at(std::stoi(std::string(place)));
    }

    std::unordered_map<const SceneObject*, SceneObject*> _twins;
    std::vector<std::pair<Component*, Component*>> _components;
    std::vector<SceneObject*> _objects;
    std::vector<std::shared_ptr<Asset>> _assets;
};

}  // namespace

Ref<Node> Node::Clone(Ref<Node> parent) const {
    return Cloner().Clone(*this, parent);
}

}  // namespace Platform
