/*
 * Looks for text keys and sprite atlases that baked templates name but the catalog lacks. The
 * cross check takes the templates of six kinds, and `CheckNode` walks each description from the
 * root down, reporting every fault against the template's source.
 */
#include <fmt/format.h>

#include "framework/tables/common_tables.h"
#include "platform/scene/object_template.h"
#include "tools/bake/baker.h"
#include "tools/bake/catalog.h"

namespace Bake {
namespace {

using Platform::Json;

/// What a template names by key or by name is looked up only when it is shown, so loading it proves nothing.
void CheckNode(Catalog& catalog, const Json& node, const Location& source) {
    // Without a baked text sheet the cast gives null, and the keys go unchecked.
    const auto texts = std::dynamic_pointer_cast<Trelix::TextSheetData>(catalog.Find("@tables/text"));
    const Json& id = node["LocalizedText"]["id"];
    if (texts && id.isInt() && !texts->GetRowData(id.AsInt(), true)) {
        catalog.Report(source, fmt::format("the Text table has no row {}", id.AsInt()));
    }

    const Json& atlases = node["VSpriteAtlasCollector"]["spriteAtlas"];
    for (size_t i = 0; i < atlases.size(); ++i) {
        const std::string& name = atlases[i].AsString();
        // An atlas may be of either kind, so only a name that both lack is reported.
        if (!catalog.Find("@sprites/" + name) && !catalog.Find("@world_sprites/" + name)) {
            catalog.Report(source, fmt::format("there is no atlas \"{}\"", name));
        }
    }

    const Json& children = node["children"];
    for (size_t i = 0; i < children.size(); ++i) CheckNode(catalog, children[i], source);
}

const CrossCheck kTemplateCheck([](Catalog& catalog) {
    for (const char* kind : {"panels", "widgets", "ui_effects", "effects", "objects", "scenes"}) {
        for (const std::string& id : catalog.List(kind)) {
            // An asset of another class gives null here and is skipped.
            const auto tree = std::dynamic_pointer_cast<Platform::ObjectTemplate>(catalog.Find(id));
            if (tree) CheckNode(catalog, tree->description(), catalog.SourceOf(id));
        }
    }
});

}  // namespace
}  // namespace Bake
