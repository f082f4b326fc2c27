#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/asset.h"

namespace Platform {

/// An open bundle file, which holds one asset. Dropping it unloads it; an asset lives on for as long as anything else
/// holds it.
///
/// While it is open, other assets that name its asset get it from here. One that no open bundle holds comes from the
/// package, so an asset still loads when a bundle that it depends on could not be had.
class AssetBundle {
public:
    /// Null for a malformed file.
    static std::shared_ptr<AssetBundle> Open(std::string file);

    /// Folder and bundle name, as the file states them.
    const std::string& shortPath() const { return _shortPath; }

    /// The asset, decoded on first use. Null, with an error logged, when it is malformed. A scene is an
    /// `ObjectTemplate`, to be given to `Scene::Load`.
    std::shared_ptr<Asset> LoadAsset();
    /// Null too when the asset has another name: its file name without the extension, in any letter case, or
    /// `BundleManifest::kAssetName`.
    std::shared_ptr<Asset> LoadAsset(std::string_view name);

private:
    AssetBundle(std::string shortPath, std::string file);

    std::string _shortPath;
    std::string _file;  ///< Emptied once the asset is decoded.
    std::shared_ptr<Asset> _asset;
};

}  // namespace Platform
