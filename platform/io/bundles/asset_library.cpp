/*
 * Finds an asset by short path, preferring an open bundle, then a living asset, then the package.
 * Open bundles and the package both end in `Decode`, which shares a living asset of the same
 * bytes. Entries hold weak pointers, so each one must be locked before use.
 */
#include "platform/io/bundles/asset_library.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/io/bundles/asset_bundle.h"
#include "platform/io/bundles/bundle_file.h"
#include "platform/io/bundles/package.h"

namespace Platform {

AssetLibrary& AssetLibrary::Current() {
    return Runtime::Get<AssetLibrary>();
}

std::shared_ptr<Asset> AssetLibrary::FindAsset(std::string_view shortPath) {
    if (const auto known = _entries.find(shortPath); known != _entries.end()) {
        const Entry& entry = known->second;
        if (entry.isDecoding) return nullptr;  // The asset names itself, by some detour.
        if (const auto bundle = entry.bundle.lock()) return bundle->LoadAsset();
        if (auto asset = entry.asset.lock()) return asset;
    }

    const std::optional<std::string> file = Package::ReadBundle(shortPath);
    return file ? Decode(std::string(shortPath), *file) : nullptr;
}

void AssetLibrary::Add(const std::shared_ptr<AssetBundle>& bundle) {
    _entries[bundle->shortPath()].bundle = bundle;
}

std::shared_ptr<Asset> AssetLibrary::Decode(const std::string& shortPath, std::string_view file) {
    // Decoding can come back here through `FindAsset` and add entries. The reference survives
    // that, because inserting into a `std::map` moves no element.
    Entry& entry = _entries[shortPath];
    const Hash128 version = Hash128::Of(file);
    // Other bytes under the same short path give a new asset, while holders of the earlier one
    // keep theirs.
    if (auto living = entry.asset.lock(); living && entry.assetVersion == version) return living;

    std::shared_ptr<Asset> asset;
    entry.isDecoding = true;
    try {
        asset = DecodeAsset(shortPath, BundleFile::Decode(file), {.assets = this});
        entry.asset = asset;
        entry.assetVersion = version;
    } catch (const std::exception& fault) {
        Log::Error("Cannot load {}: {}", shortPath, fault.what());
    }
    entry.isDecoding = false;
    return asset;
}

}  // namespace Platform
