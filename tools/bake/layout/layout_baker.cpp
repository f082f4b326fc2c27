/*
 * Bakes layout drawings into sheets and checks the boards that use them. A single job gets the
 * drawings of the whole kind, reads and tests them side by side, then groups the rows by sheet
 * number and emits one asset for each sheet. The board checks run later, on the loaded package,
 * and find a layout through the same numbering.
 */
#include <map>

#include "framework/tables/sheet_format.h"
#include "game/mahjong/board/gl_tools.h"
#include "platform/core/text.h"
#include "tools/bake/baker.h"
#include "tools/bake/catalog.h"
#include "tools/bake/layout/layout_checks.h"
#include "tools/bake/layout/layout_drawing.h"
#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

using namespace Menagerie::MahjPlayGameLogic::MExcelLayOutTools;
using Trelix::MahjlayoutRowData;
using Trelix::MahjlevelRowData;

/// "10007_butterfly" has the key 10007.
int KeyOf(const Source& source) {
    const std::string_view name = Platform::Text::FileStem(source.file);
    const std::optional<int> key = Platform::Text::ParseInt(name.substr(0, name.find('_')));
    // An empty optional compares less than any number, so a name without a leading number fails
    // here too.
    if (key < kFirstLayout)
        throw ContentError(source.Line(), fmt::format("the name must begin with a key from {} on", kFirstLayout));
    return *key;
}

MahjlayoutRowData BakeLayout(Job& job, const Source& source) {
    MahjlayoutRowData layout = ReadLayoutDrawing(source.text, source.file);
    layout.key = KeyOf(source);
    // Must come before the deals, which expect a layout of sound shape.
    if (const auto fault = FindShapeFault(layout)) throw ContentError(source.Line(), *fault);

    // An empty string stands for "no fault", as the cache holds only strings. The cache watches
    // the code in "layout"; the sample adds moves from the dealer and the rules, which live
    // elsewhere.
    const std::string fault =
        job.Cached("layout", source.text + SampleOfDeals(layout), [&] { return FindDealFault(layout).value_or(""); });
    if (!fault.empty()) throw ContentError(source.Line(), fault);
    return layout;
}

void BakeLayouts(Job& job) {
    const std::vector<const Source*>& sources = job.sources();
    // Sized beforehand, so that each step writes to its own element and no lock is needed. If one
    // drawing fails, no sheet is emitted.
    std::vector<MahjlayoutRowData> layouts(sources.size());
    if (!job.ForEach(sources.size(), [&](size_t index) { layouts[index] = BakeLayout(job, *sources[index]); })) return;

    std::map<int, const Source*> sourceOfKey;
    std::map<int, std::vector<MahjlayoutRowData>> sheets;
    for (size_t index = 0; index < layouts.size(); ++index) {
        const int key = layouts[index].key;
        // For a key used twice, emplace keeps the first source, and the report names it at the
        // second.
        const auto [first, isNew] = sourceOfKey.emplace(key, sources[index]);
        if (!isNew) job.Report(sources[index]->Line(), fmt::format("key {} is taken by {}", key, first->second->file));
        // The row is moved from here on, so its key was read before.
        sheets[GetxlsxName(key)].push_back(std::move(layouts[index]));
    }
    for (const auto& [number, rows] : sheets) job.Emit(std::to_string(number), Trelix::SheetFormat::Encode(rows));
}

const Baker kLayouts({.kind = "layouts",
                      .folder = "config",
                      .subfolder = "xlsxassets/mahjlayout",
                      .extension = ".asset",
                      .bake = BakeLayouts,
                      .grouping = Grouping::AllFiles});

// Null when the asset is missing or is no layout sheet. The sheet number must come from
// GetxlsxName, as in BakeLayouts, or the lookup goes to the wrong sheet.
const MahjlayoutRowData* LayoutOf(const MahjlevelRowData& board, Catalog& catalog) {
    const auto asset = catalog.Find(GetxlsxPath(GetxlsxName(board.layout)));
    const auto* sheet = dynamic_cast<const Trelix::MahjlayoutSheetData*>(asset.get());
    return sheet ? sheet->GetRowData(board.layout, true) : nullptr;
}

const TableCheck kBoards("Mahjlevel", [](const Table& table) {
    table.Each<MahjlevelRowData>("names a layout that there is not",
                                 [&](const auto& board) { return LayoutOf(board, table.catalog()) != nullptr; });
    table.Each<MahjlevelRowData>("must have more faces than its layout has tag groups", [&](const auto& board) {
        const MahjlayoutRowData* layout = LayoutOf(board, table.catalog());
        // A missing layout passes, since the check above already reports it. A layout with three
        // tag groups needs a signcount of at least 4.
        return !layout || CountTagGroups(*layout) < board.signcount;
    });
});

}  // namespace
}  // namespace Bake
