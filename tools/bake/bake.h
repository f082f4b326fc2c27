#pragma once

#include <string>
#include <vector>

namespace Bake {

struct Options {
    std::vector<std::string> contentFolders;  ///< Baked as one.
    std::string packageFolder;
    std::string cacheFolder{};  ///< None: nothing is cached.
    std::string codeFolder{};   ///< The baker's own sources, which version the cache.
};

struct Result {
    bool wasUpToDate = false;
    size_t assetCount = 0;
    std::vector<std::string> faults{};  ///< "file:line: reason".
};

/// Bakes the content into the package. Whatever is sound is written even when other things are not. It starts a
/// platform instance of its own, so none may be running.
Result BakePackage(const Options& options);

}  // namespace Bake
