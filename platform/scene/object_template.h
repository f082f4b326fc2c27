#pragma once

#include <functional>
#include <map>

#include "platform/core/asset.h"
#include "platform/scene/node.h"

namespace Platform {

/// A tree of nodes to make copies of; the asset type "ObjectTemplate". A scene is one whose children become roots.
///
/// A node's description has the optional members "name", "active", "layer" (inherited when left out), "position",
/// "rotation" (Euler), "scale" and "children". Each member that starts with a capital is a component, given by its
/// fields and optionally "enabled". Parents get their fields before their children, and components in the order
/// written.
class ObjectTemplate : public Asset {
public:
    /// Builds the tree once, asleep, which checks it and makes this template hold every asset that it names.
    void Load(const AssetData& data, const FieldContext& context) override;

    /// A new copy under `parent`, with the template's local pose.
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;

    const Json& description() const { return _description; }

private:
    Json _description;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> _assets;
};

/// Told of a node's description and what is wrong with it.
using TreeFaultHandler = std::function<void(const Json& description, const std::string& fault)>;

/// Builds a tree straight from a description. Throws `JsonError` at the first fault, leaving nothing behind, unless
/// there is a handler to hear of them all. Under an inactive parent no component wakes, which is how to check a
/// description.
Ref<Node> BuildTree(const Json& description, Ref<Node> parent = nullptr, const FieldContext& context = {.strict = true},
                    const TreeFaultHandler& onFault = nullptr);

}  // namespace Platform
