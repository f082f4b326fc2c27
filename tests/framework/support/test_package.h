#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/io/bundles/bundle_manifest.h"
#include "tests/support/test_paths.h"

namespace Testing {

/// A temporary folder laid out like the package, which is also how the content server's is laid out.
class TestPackage {
public:
    const std::string& path() const { return _folder.path(); }
    std::string FileOf(const std::string& shortPath) const { return path() + "/android/" + shortPath; }

    /// Writes a bundle and lists it, in place of an earlier one of that path.
    void Add(const std::string& shortPath, const Platform::AssetData& data, std::vector<std::string> dependencies = {});
    /// Writes the manifest of every bundle folder.
    void WriteManifests();

private:
    Platform::Hash128 Write(const std::string& shortPath, const Platform::AssetData& data) const;

    TempFolder _folder;
    std::map<std::string, std::vector<Platform::BundleManifest::Entry>> _manifests;
};

}  // namespace Testing
