/*
 * Draws chosen models onto one sheet, front and back side by side, and prints the place and size
 * of each. The models are found first because their number sets the grid; then each is posed,
 * drawn twice and described in a job of its own. Faults gather in one log and are thrown only
 * after the sheet is written.
 */
#include "tools/bake/model/model_preview.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "platform/io/files.h"
#include "tools/bake/model/model_source.h"
#include "tools/bake/pipeline/fault_log.h"
#include "tools/bake/pipeline/jobs.h"
#include "tools/bake/pipeline/step_cache.h"
#include "tools/bake/source/source_tree.h"

namespace Bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr Pixel kGrass{0x7c, 0xc8, 0x4b, 0xff};

// Models come in the order of the patterns, and one that matches two patterns is listed twice.
// Without flags, a * also matches across slashes.
std::vector<const Source*> FindModels(const SourceTree& tree, const std::vector<std::string>& patterns) {
    std::vector<const Source*> models;
    for (const std::string& pattern : patterns) {
        const std::size_t before = models.size();
        for (const Source& source : tree.sources()) {
            if (source.kind == "models" && fnmatch(pattern.c_str(), source.name.c_str(), 0) == 0)
                models.push_back(&source);
        }
        if (models.size() == before) throw std::runtime_error(fmt::format("there is no model \"{}\"", pattern));
    }
    return models;
}

void Describe(const Source& model, const SnapshotSubject& subject, glm::ivec2 place) {
    // The bounds cover only the solid triangles, while the printed count includes the translucent
    // ones.
    const Platform::Bounds bounds = Shapes::BoundsOf(subject.solid);
    fmt::print("row {}, column {}: {}, {} triangles, x {:.2f}..{:.2f}, y {:.2f}..{:.2f}, z {:.2f}..{:.2f}\n",
               place.y + 1, place.x + 1, model.name, subject.solid.size() + subject.translucent.size(), bounds.min.x,
               bounds.max.x, bounds.min.y, bounds.max.y, bounds.min.z, bounds.max.z);
}

}  // namespace

void SaveModelPreview(const Options& options, const std::vector<std::string>& patterns, const std::string& pngFile) {
    FaultLog faults;
    SourceTree tree(options.contentFolders, faults);
    tree.ReadSharedDefinitions();
    StepCache cache(options.cacheFolder, options.codeFolder);

    const std::vector<const Source*> models = FindModels(tree, patterns);
    const int count = static_cast<int>(models.size());
    // A model takes two squares side by side, so a square sheet has about sqrt(count / 2) columns.
    // Eight models give 2 columns and 4 rows of 400 pixel squares, 1600 by 1600 in all.
    const int columns = Platform::CeilToInt(std::sqrt(count / 2.0));
    const int side = kSheetWidth / (2 * columns);
    Picture sheet(2 * columns * side, (count + columns - 1) / columns * side, kGrass);

    for (int i = 0; i < count; ++i) {
        RunLoneJob(tree, cache, faults, *models[i], [&](Job& job) {
            const glm::ivec2 place(i % columns, i / columns);
            const SnapshotSubject subject = PoseModel(job, job.ReadJson());
            for (const int half : {0, 1}) {
                const SnapshotView view{.size = {side, side}, .turn = 180.f * half};
                sheet.Draw(TakeSnapshot(subject, view), (2 * place.x + half) * side, place.y * side);
            }
            Describe(*models[i], subject, place);
        });
    }

    if (!Platform::Files::Write(pngFile, sheet.ToPng())) faults.Report({pngFile}, "the file cannot be written");
    if (const auto lines = faults.Lines(); !lines.empty())
        throw std::runtime_error(fmt::to_string(fmt::join(lines, "\n")));
}

}  // namespace Bake
