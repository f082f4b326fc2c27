/*
 * Opens a checked bundle file, makes it findable through the running library, and decodes its one
 * asset when that is first asked for.
 */
#include "platform/io/bundles/asset_bundle.h"

#include "platform/core/text.h"
#include "platform/io/bundles/asset_library.h"
#include "platform/io/bundles/bundle_file.h"
#include "platform/io/bundles/bundle_manifest.h"

namespace Platform {

AssetBundle::AssetBundle(std::string shortPath, std::string file)
    : _shortPath(std::move(shortPath)), _file(std::move(file)) {}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string file) {
    std::optional<std::string> shortPath = BundleFile::Inspect(file);
    if (!shortPath) return nullptr;

    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(*shortPath), std::move(file)));
    AssetLibrary::Current().Add(bundle);
    return bundle;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset() {
    // The bytes are moved out before decoding starts, so a nested call made meanwhile gets the
    // still null `_asset` instead of decoding again, and a malformed file is tried and logged just
    // once.
    if (!_file.empty()) _asset = AssetLibrary::Current().Decode(_shortPath, std::exchange(_file, {}));
    return _asset;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name) {
    if (name == BundleManifest::kAssetName) return std::dynamic_pointer_cast<BundleManifest>(LoadAsset());
    return Text::EqualsIgnoringCase(name, Text::FileStem(_shortPath)) ? LoadAsset() : nullptr;
}

}  // namespace Platform
