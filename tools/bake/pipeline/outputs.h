#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "tools/bake/baker.h"

namespace Bake {

/// An asset on its way into the package.
struct Output {
    std::string shortPath;
    Location source;
    std::string_view sourceText;
    Platform::AssetData data;
    Value tree;                                  ///< A template's description, with the lines of its nodes.
    std::map<std::string, Location> references;  ///< Where each "@…" that its job read was first written.

    bool isLinked = false;  ///< It loads, and its references are short paths.
    std::set<std::string> dependencies;
};

/// What the jobs of one run have made.
struct Outputs {
    std::mutex mutex;
    std::map<std::string, Output, std::less<>> assets;  ///< By "@kind/name".
    std::map<std::string, std::string> files;
    std::vector<std::function<void(Catalog&)>> laterChecks;
    /// The "@kind/name" of sources that failed. Naming one is no further fault.
    std::set<std::string, std::less<>> failed;
};

}  // namespace Bake
