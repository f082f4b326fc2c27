/*
 * Runs a whole bake in a fixed order. A stamp beside the package lets an unchanged bake end early.
 * Otherwise the fonts go in, the jobs turn sources into outputs, those are linked and
 * cross-checked inside a platform instance, and the package is written. One fault log passes
 * through these steps, so that a fault in one does not keep the later ones from running.
 */
#include "tools/bake/bake.h"

#include "platform/core/runtime.h"
#include "platform/io/bundles/hash128.h"
#include "platform/io/files.h"
#include "tools/bake/pipeline/fault_log.h"
#include "tools/bake/pipeline/folders.h"
#include "tools/bake/pipeline/jobs.h"
#include "tools/bake/pipeline/linker.h"
#include "tools/bake/pipeline/package_writer.h"
#include "tools/bake/pipeline/registry.h"
#include "tools/bake/pipeline/step_cache.h"
#include "tools/bake/source/source_tree.h"

namespace Bake {
namespace {

namespace Files = Platform::Files;

constexpr const char* kFonts[] = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

// The name holds the path below the kind folder, so "a/b" with ".txt" lands at "a/b.txt" in the
// package.
void CopyFile(Job& job) {
    job.EmitFile(job.source().name + job.source().extension, job.source().text);
}

const Baker kFiles({.kind = "files", .bake = CopyFile});

/// First of all, since loading a template may need them.
void InstallFonts(const std::string& packageFolder, FaultLog& faults) {
    for (const std::string font : kFonts) {
        const std::string copy = Files::Join(packageFolder, "fonts/" + Files::NameOf(font));
        const std::optional<std::string> bytes = Files::Read(font);
        if (!bytes) {
            // A missing copy reads as an empty optional, which differs from the font's bytes and
            // so is written. An equal copy is left alone.
            faults.Report({font}, "the font is not installed");
        } else if (Files::Read(copy) != bytes && !Files::Write(copy, *bytes)) {
            faults.Report({copy}, "the file cannot be written");
        }
    }
}

void LinkAndCheck(const std::string& packageFolder, Outputs& outputs, FaultLog& faults) {
    Platform::RuntimeOptions options;
    options.packageFolder = packageFolder;
    // Started after the jobs, which must run without an instance, and declared before the linker
    // so that it outlives it.
    const Platform::Runtime runtime(options);

    Linker linker(outputs, faults);
    linker.LinkAll();
    // A copy, since the checks that this bake's jobs added must not stay in the registry.
    auto checks = Registry::Instance().crossChecks;
    checks.insert(checks.end(), outputs.laterChecks.begin(), outputs.laterChecks.end());
    for (const auto& check : checks) {
        try {
            check(linker);
        } catch (const ContentError& error) {
            // Ends this check alone; the next ones still run.
            faults.Report(error.where(), error.what());
        }
    }
}

/// The same for as long as the sources, the baker and the package stay as they are.
std::string Fingerprint(const SourceTree& tree, const std::string& packageFolder) {
    std::string state = tree.Digest() + ProgramIdentity();
    // A file added to the package or removed from it changes the result too, and so leads to a new
    // bake.
    for (const std::string& file : ListFilesBelow(packageFolder))
        state += file + FileIdentity(Files::Join(packageFolder, file));
    return Platform::Hash128::Of(state).ToString();
}

}  // namespace

Result BakePackage(const Options& options) {
    FaultLog faults;
    SourceTree tree(options.contentFolders, faults);

    // Beside the package, whose bytes must not depend on when it was baked.
    const std::string stampFile =
        options.packageFolder.substr(0, options.packageFolder.find_last_not_of('/') + 1) + ".stamp";
    // Faults found while reading the tree rule out the short way, which would return without them.
    // A missing stamp equals no fingerprint.
    if (faults.Lines().empty() && Files::Read(stampFile) == Fingerprint(tree, options.packageFolder))
        return {.wasUpToDate = true};

    StepCache cache(options.cacheFolder, options.codeFolder);
    Outputs outputs;
    InstallFonts(options.packageFolder, faults);
    tree.ReadSharedDefinitions();
    RunJobs(tree, cache, outputs, faults);
    LinkAndCheck(options.packageFolder, outputs, faults);
    WritePackage(options.packageFolder, outputs, faults);

    Result result{.assetCount = outputs.assets.size(), .faults = faults.Lines()};
    // Taken anew, because the bake has changed the package. After a fault there must be no stamp,
    // or the next run would pass as up to date and hide it.
    if (!result.faults.empty() || !Files::Write(stampFile, Fingerprint(tree, options.packageFolder)))
        Files::Remove(stampFile);
    return result;
}

}  // namespace Bake
