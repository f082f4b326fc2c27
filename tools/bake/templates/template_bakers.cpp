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

const Baker kTemplateBakers[] = {
    Baker({"panels", "uiproject", "vpanels", ".object", BakeTemplate}),
    Baker({"widgets", "uiproject", "vuicomp", ".object", BakeTemplate}),
    Baker({"ui_effects", "uiproject", "effects", ".object", BakeTemplate}),
    Baker({"effects", "resources", "effects", ".object", BakeTemplate}),
    Baker({"objects", "resources", "", ".object", BakeTemplate}),
    Baker({"scenes", "resources", "scenes", ".scene", BakeTemplate}),
};

const Baker kMaterials({"materials", "resources", "material", ".mat", DescriptionOf("Material")});

}  // namespace
}  // namespace Bake
