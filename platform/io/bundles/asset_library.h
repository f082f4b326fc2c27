#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/asset.h"
#include "platform/io/bundles/hash128.h"

namespace Platform {

class AssetBundle;

/// Knows the running instance's open bundles and living assets, without keeping any of them alive, so that whoever
/// names an asset gets the same one.
class AssetLibrary : public AssetResolver {
public:
    static AssetLibrary& Current();

    /// From the open bundle of that short path, or else from the package. Null when neither has it.
    std::shared_ptr<Asset> FindAsset(std::string_view shortPath) override;

    void Add(const std::shared_ptr<AssetBundle>& bundle);
    /// The asset of a bundle file: the living one when it came from the same bytes. Logs an error and gives null for a
    /// malformed one.
    std::shared_ptr<Asset> Decode(const std::string& shortPath, std::string_view file);

private:
    struct Entry {
        std::weak_ptr<AssetBundle> bundle;
        std::weak_ptr<Asset> asset;
        Hash128 assetVersion;
        bool isDecoding = false;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Platform
