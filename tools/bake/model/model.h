#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bake/model/shapes.h"
#include "tools/bake/source/value.h"

namespace Bake {

/// Where a sprite lies, for a model that shows it.
struct ModelPicture {
    std::string page;  ///< The path of the texture.
    Platform::Rect uv;
};

/// What a model's source refers to.
struct ModelResources {
    Value palette = Value::Object();  ///< Names to "#rrggbb".
    std::function<ModelPicture(const Value& reference)> findPicture;
};

/// A node of a built model: the root, or a part that is named or moves. All other parts are merged into these.
struct ModelNode {
    std::string name;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float scale = 1;
    Shape shape;
    std::string page;                ///< The texture of the shape's pictures, if it has any.
    Value extras = Value::Object();  ///< Members that go onto the scene node as they are: components, "active"…
    std::vector<ModelNode> children;

    /// The triangles of the whole tree, at rest, in the space of this node's parent. Inactive nodes are left out.
    Shape Flattened() const;
};

/// Builds a model from its expanded source; docs/content/models.md describes it. Throws `ContentError`.
ModelNode BuildModel(const Value& source, const ModelResources& resources);

}  // namespace Bake
