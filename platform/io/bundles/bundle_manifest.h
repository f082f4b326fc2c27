#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/io/bundles/hash128.h"

namespace Platform {

/// Lists the bundles of one folder. Its own bundle has the short path "folder/folder".
class BundleManifest : public Asset {
public:
    /// Its asset type, and the name to load it by.
    static constexpr const char* kAssetName = "BundleManifest";

    struct Entry {
        std::string name;
        Hash128 hash;
        std::vector<std::string> dependencies;
        std::int64_t size = 0;  ///< Of the file in bytes; 0 in a manifest that does not say.

        void Fields(FieldVisitor& field);
    };

    static AssetData Describe(const std::vector<Entry>& entries);
    void Load(const AssetData& data, const FieldContext& context) override;

    /// Names within the folder, such as "assets/vbundles/vpanels/home_panel.object".
    const std::vector<std::string>& bundleNames() const { return _bundleNames; }
    bool Contains(std::string_view bundleName) const { return _entries.contains(bundleName); }
    /// All zero for a bundle that is not listed.
    Hash128 GetHash(std::string_view bundleName) const;
    /// The file's size in bytes; 0 when it is not known.
    std::int64_t GetSize(std::string_view bundleName) const;
    /// Whole short paths, folder included: a panel may show a model of another folder.
    std::vector<std::string> GetDirectDependencies(std::string_view bundleName) const;

    /// The direct dependencies of each bundle, all by short path. The graphs of several folders can be merged.
    using DependencyGraph = std::map<std::string, std::vector<std::string>>;
    DependencyGraph dependencyGraph() const;
    static bool HasCircle(DependencyGraph graph);

private:
    std::vector<std::string> _bundleNames;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Platform
