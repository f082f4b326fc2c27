/*
 * The command line of the baker. It either draws models straight from the content, or bakes a
 * package, draws something out of a package, or does both in that order. Problems with the
 * options, the folder or the content are thrown from inside the command's run.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/host/command_line.h"
#include "tools/bake/bake.h"
#include "tools/bake/model/model_preview.h"
#include "tools/bake/preview.h"

namespace {

/// Rather than one fault for each file of the package.
void CheckWritable(const std::string& folder) {
    std::error_code notMade;
    std::filesystem::create_directories(folder, notMade);
    // A folder that already exists is no error. When it could not be made, access is not called
    // and errno says nothing, so the reason comes from the error code instead.
    if (!notMade && access(folder.c_str(), W_OK) == 0) return;
    const std::string reason = notMade ? notMade.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("cannot write to the package folder {}: {}", folder, reason));
}

void BakeOrThrow(Bake::Options options) {
    // Wins over --cache. Set but empty, it turns caching off.
    if (const char* sharedCache = std::getenv("MENAGERIE_BAKE_CACHE")) options.cacheFolder = sharedCache;
    CheckWritable(options.packageFolder);

    const Bake::Result result = Bake::BakePackage(options);
    // The faults are listed one by one before the exception gives their number. By then the sound
    // part of the package has been written.
    for (const std::string& fault : result.faults) fmt::print(stderr, "{}\n", fault);
    if (!result.faults.empty())
        throw std::runtime_error(fmt::format("{} fault(s) in the content", result.faults.size()));
}

}  // namespace

int main(int argc, char** argv) {
    Bake::Options options;
    std::string preview;
    std::vector<std::string> models;
    std::string pngFile = "preview.png";

    Platform::CommandLine commandLine("bake", "Bakes the content of Menagerie into a package.");
    commandLine.Option("--package", options.packageFolder, "The package folder");
    commandLine.Option("--content", options.contentFolders, "Content folders to bake, as one");
    commandLine.Option("--cache", options.cacheFolder, "Where dear steps are kept; $MENAGERIE_BAKE_CACHE overrides it");
    commandLine.Option("--code", options.codeFolder, "The baker's sources, so that the cache outlives a relink");
    commandLine.Option("--preview", preview, "An atlas, a texture or a UI template of the package to draw");
    commandLine.Option("--models", models, "Models of the content to draw instead of baking; * is a wildcard");
    commandLine.Option("--png", pngFile, "Where the preview goes");

    return commandLine.Run(argc, argv, [&] {
        // Comes first, as it needs no package folder and bakes nothing.
        if (!models.empty()) {
            Bake::SaveModelPreview(options, models, pngFile);
            return EXIT_SUCCESS;
        }
        if (options.packageFolder.empty()) throw std::runtime_error("give --package or --models");
        if (options.contentFolders.empty() && preview.empty()) throw std::runtime_error("give --content or --preview");
        // Baking goes first, so that a preview shows the new package; if it throws, no preview is
        // drawn. With --preview and no --content, the package is drawn as it stands.
        if (!options.contentFolders.empty()) BakeOrThrow(options);
        if (!preview.empty()) Bake::SavePreview(options.packageFolder, preview, pngFile);
        return EXIT_SUCCESS;
    });
}
