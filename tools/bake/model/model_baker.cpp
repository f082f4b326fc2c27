/*
 * Brings built models into the bake as mesh assets, as children of scene nodes and as painted
 * icons. Mounting walks a ModelNode tree, writes matching template nodes and packs each different
 * mesh once; Emit then hands the set to the job, so it must come after Mount. A model can be a
 * source of its own, be mounted on a node with its parts intact, or be flattened into one mesh.
 * The objects at the end tie these ways to the keys that ask for them.
 */
#include <fmt/core.h>
#include <xxhash.h>

#include <map>
#include <unordered_map>

#include "platform/render/mesh_set.h"
#include "tools/bake/model/geometry_values.h"
#include "tools/bake/model/model_source.h"
#include "tools/bake/sprite/picture.h"

namespace Bake {
namespace {

// Corners that agree in every byte become one vertex, so a flat square of two triangles in one
// colour needs four vertices for its six indices.
Platform::AssetData MeshData(const ModelNode& node) {
    static_assert(sizeof(Platform::MeshVertex) == 36, "vertices are compared by their bytes, so none may be padding");
    std::vector<Platform::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::unordered_map<std::string, std::uint32_t> indexOf;
    for (const Triangle& triangle : node.shape) {
        for (const ShapeVertex& corner : triangle) {
            // Rounded, so that the triangles of one flat face share their corners.
            const glm::vec3 normal = glm::round(corner.normal * 1024.f) / 1024.f + 0.f;
            const Platform::Color color{corner.color.r, corner.color.g, corner.color.b, corner.color.a};
            const Platform::MeshVertex vertex{corner.position, normal, corner.uv, color};
            const std::string bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
            // The size is the index that a new vertex is about to get. For a known one the entry
            // keeps its first index.
            const auto [entry, isNew] = indexOf.try_emplace(bytes, vertices.size());
            if (isNew) vertices.push_back(vertex);
            indices.push_back(entry->second);
        }
    }
    Platform::AssetData data = Platform::Mesh(std::move(vertices), std::move(indices)).ToData();
    if (!node.page.empty()) data.description.Set("picture", node.page);
    return data;
}

/// Turns a model into template nodes and the set of meshes that they show.
class Mounting {
public:
    Mounting(std::string assetName, Location where) : _assetName(std::move(assetName)), _where(std::move(where)) {}

    /// The model's own mesh goes onto the node, and its parts come before the node's other children.
    void Mount(const ModelNode& model, Value& node) {
        if (!model.shape.empty()) {
            // A renderer that the node already has keeps its other fields; only its mesh is set.
            if (!node.Find("MeshRenderer")) node.Set("MeshRenderer", Value::Object(_where));
            node.Find("MeshRenderer")->Set("mesh", Value(fmt::format("@models/{}#{}", _assetName, Add(model)), _where));
        }
        if (model.children.empty()) return;

        Value children = Value::List(_where);
        for (const ModelNode& part : model.children) children.items().push_back(NodeOf(part));
        if (const Value* own = node.Find("children"))
            std::ranges::copy(own->items(), std::back_inserter(children.items()));
        node.Set("children", std::move(children));
    }

    // Moves the meshes out, so it may be called only once, as the last step. A model without
    // triangles emits nothing.
    void Emit(Job& job) {
        if (!_names.empty()) job.Emit("models", _assetName, std::move(_meshes));
    }

private:
    Value NodeOf(const ModelNode& part) {
        // Starts from the extras, so a renderer written on the part is there before Mount adds the
        // mesh to it. Mount calls back here for the part's own children.
        Value node = part.extras;
        node.Set("name", Value(part.name, _where));
        node.Set("position", Value::FromJson(Platform::ToJson(part.position), _where));
        node.Set("rotation", Value::FromJson(Platform::ToJson(Platform::ToEuler(part.rotation)), _where));
        node.Set("scale", Value(double{part.scale}, _where));
        Mount(part, node);
        return node;
    }

    /// Parts that come out the same share one mesh, and so one draw call.
    const std::string& Add(const ModelNode& part) {
        const Platform::AssetData mesh = MeshData(part);
        // The page belongs to the key because the bytes don't tell which texture a mesh shows.
        // Parts with equal geometry but different pages must stay apart.
        const auto [entry, isNew] = _names.try_emplace({part.page, mesh.bytes});
        if (!isNew) return entry->second;

        const std::string name = part.name.empty() ? "root" : part.name;
        // The new entry is already counted, so if the third different mesh is called "leg" and
        // that name is taken, it becomes "leg.3".
        entry->second = _meshes.description.Find(name) ? fmt::format("{}.{}", name, _names.size()) : name;
        Platform::MeshSet::Pack(_meshes, entry->second, mesh);
        return entry->second;
    }

    std::string _assetName;
    Location _where;
    Platform::AssetData _meshes;
    std::map<std::pair<std::string, std::vector<std::uint8_t>>, std::string> _names;
};

void MountModel(Job& job, std::string assetName, const Value& parts, Value& node) {
    Mounting mounting(std::move(assetName), parts.where());
    mounting.Mount(BuildModel(job, parts), node);
    mounting.Emit(job);
}

void BakeModel(Job& job) {
    // Only the meshes matter here. The nodes that Mount writes have no scene to go to and are
    // dropped.
    Value unused = Value::Object();
    MountModel(job, job.source().name, job.ReadJson(), unused);
}

// The name comes from the content, so equal parts written in several places get the same name, and
// a change to the parts changes it.
std::string InlineName(std::string_view folder, const Value& parts) {
    const std::string text = parts.Dump();
    return fmt::format("{}/{:016x}", folder, XXH3_64bits(text.data(), text.size()));
}

void MountOnNode(Job& job, Value& node) {
    const Value model = node.Take("model");
    const Value parts = ReadModelSource(job, model);
    // Uses the name of the model's own source, so the node refers to the meshes by the names that
    // BakeModel gives them.
    if (model.isString()) return MountModel(job, job.Require("models", model).name, parts, node);
    MountModel(job, InlineName("inline", parts), parts, node);
}

/// The whole model at rest as one mesh, so that the node's material covers all of it.
void MountStillOnNode(Job& job, Value& node) {
    const Value parts = ReadModelSource(job, node.Take("still_model"));
    ModelNode model = BuildModel(job, parts);
    // Flattening reads the children, so they can be cleared only afterwards. The root's pose is
    // neutral, so nothing is moved twice.
    model.shape = model.Flattened();
    model.children.clear();

    // A folder apart from "inline" keeps the single mesh from clashing with the separate meshes of
    // the same parts.
    Mounting mounting(InlineName("still", parts), parts.where());
    mounting.Mount(model, node);
    mounting.Emit(job);
}

Picture PaintIcon(Job& job, const Value& recipe) {
    SnapshotView view;
    // One number makes a square, and both sides are limited: 4000 gives 2048 by 2048.
    if (const Value* size = recipe.Find("size")) view.size = glm::clamp(ReadVec2(*size), 1.f, 2048.f);
    view.turn = ReadFloat(recipe, "turn", view.turn);
    view.pitch = ReadFloat(recipe, "pitch", view.pitch);
    view.zoom = ReadFloat(recipe, "zoom", view.zoom);
    const SnapshotSubject subject = PoseModel(job, ReadModelSource(job, recipe["model"]));
    if (subject.decal) return TakeSnapshot(subject, view);  // Its picture is no part of the inputs below.

    // Whatever changes the picture must be in this text, or an outdated icon would be reused. The
    // count of solid triangles marks where they end, since the translucent ones follow without a
    // gap.
    std::string inputs = fmt::format("icon {} {} {} {} {} {}", view.size.x, view.size.y, view.turn, view.pitch,
                                     view.zoom, subject.solid.size());
    for (const Shape* shape : {&subject.solid, &subject.translucent}) {
        inputs.append(reinterpret_cast<const char*>(shape->data()), shape->size() * sizeof(Triangle));
    }
    return Picture::FromBytes(job.Cached("model", inputs, [&] { return TakeSnapshot(subject, view).ToBytes(); }));
}

const Baker kModels(
    {.kind = "models", .folder = "resources", .subfolder = "meshes", .extension = ".mesh", .bake = BakeModel});
// The key given here is the one that the function takes off the node, so both must change
// together.
const NodeRule kModelRule("model", MountOnNode);
const NodeRule kStillModelRule("still_model", MountStillOnNode);
const Painter kModelPainter("model", PaintIcon);

}  // namespace
}  // namespace Bake
