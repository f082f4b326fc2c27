#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/asset.h"
#include "tests/support/test_paths.h"

namespace Testing {

/// A copy of the real package that a test may change.
class PackageCopy : public TempFolder {
public:
    PackageCopy() { std::filesystem::copy(PackageFolder(), path(), std::filesystem::copy_options::recursive); }

    std::string FileOf(const std::string& shortPath) const { return path() + "/android/" + shortPath; }

    /// Changes the bundle at `shortPath`, and its hash and size in the manifest of its folder with it.
    void ChangeBundle(const std::string& shortPath, const std::function<void(Platform::AssetData&)>& change) const;

private:
    /// Returns the bundle's new bytes.
    std::string Rewrite(const std::string& shortPath, const std::function<void(Platform::AssetData&)>& change) const;
};

}  // namespace Testing
