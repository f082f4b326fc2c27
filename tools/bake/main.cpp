#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/bake/bake.h"
#include "tools/bake/preview.h"

namespace {

int Run(const Bake::Options& options, const std::vector<std::string>& preview) {
    if (!options.contentFolders.empty()) {
        const Bake::Result result = Bake::BakePackage(options);
        for (const std::string& fault : result.faults) fmt::print(stderr, "{}\n", fault);
        if (!result.faults.empty()) {
            fmt::print(stderr, "bake: {} fault(s)\n", result.faults.size());
            return EXIT_FAILURE;
        }
    }
    if (!preview.empty()) Bake::SavePreview(options.packageFolder, preview[0], preview[1]);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Bake::Options options;
    std::vector<std::string> preview;

    CLI::App app("Bakes the content of Menagerie into a package.");
    app.add_option("--package", options.packageFolder, "The package folder")->required();
    auto* work = app.add_option_group("Work")->require_option();
    work->add_option("--content", options.contentFolders, "Content folders to bake, as one")->check(CLI::ExistingDirectory);
    work->add_option("--preview", preview, "Draws an atlas, a texture or a UI template of the package")->expected(2)->type_name("NAME PNG");
    app.add_option("--cache", options.cacheFolder, "Where dear steps are kept; $MENAGERIE_BAKE_CACHE overrides it");
    app.add_option("--code", options.codeFolder, "The baker's sources, so that the cache outlives a relink");
    CLI11_PARSE(app, argc, argv);
    if (const char* sharedCache = std::getenv("MENAGERIE_BAKE_CACHE")) options.cacheFolder = sharedCache;

    try {
        return Run(options, preview);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
