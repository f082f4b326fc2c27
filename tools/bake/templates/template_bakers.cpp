/*
 * Bakes JSON descriptions into object templates. A single source becomes one tree, while an object
 * set becomes one tree for each item of its list. Either way the tree is emitted under its full
 * path but carries only the `NameOf` part of it as its own name.
 */
#include "platform/io/files.h"
#include "tools/bake/baker.h"

namespace Bake {
namespace {

void BakeTemplate(Job& job) {
    const Source& source = job.source();
    Value tree = job.ReadJson();
    tree.Set("name", Value(Platform::Files::NameOf(source.name), tree.where()));
    job.EmitTree(source.kind, source.name, tree);
}

/// A family of objects that differ only in their parameters: a list of templates, each named by its path.
void BakeTemplateSet(Job& job) {
    Value trees = job.ReadJson();
    job.ForEach(trees.items().size(), [&](size_t index) {
        Value& tree = trees.items()[index];
        // Copied before `Set` replaces the name, since `EmitTree` still needs the whole path.
        const std::string path = tree["name"].text();
        tree.Set("name", Value(Platform::Files::NameOf(path), tree.where()));
        // Emitted as "objects", so that these templates are found beside the ones baked from files
        // of their own.
        job.EmitTree("objects", path, tree);
    });
}

const Baker kTemplateBakers[] = {
    Baker({"panels", "uiproject", "vpanels", ".object", BakeTemplate}),
    Baker({"widgets", "uiproject", "vuicomp", ".object", BakeTemplate}),
    Baker({"ui_effects", "uiproject", "effects", ".object", BakeTemplate}),
    Baker({"effects", "resources", "effects", ".object", BakeTemplate}),
    Baker({"objects", "resources", "", ".object", BakeTemplate}),
    Baker({.kind = "object_sets", .bake = BakeTemplateSet}),
    Baker({"scenes", "resources", "scenes", ".scene", BakeTemplate}),
};

const Baker kMaterials({"materials", "resources", "material", ".mat", DescriptionOf("Material")});

}  // namespace
}  // namespace Bake
