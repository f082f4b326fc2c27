/*
 * Edits bundles in the copied package by decoding them, applying the test's change and encoding
 * them again. The manifest is a bundle too and takes the same path. The changed bundle is written
 * first, because its new bytes give the hash and size that the manifest records.
 */
#include "tests/game_support/package_copy.h"

#include <cstdint>
#include <stdexcept>

#include "platform/io/bundles/bundle_file.h"
#include "platform/io/bundles/hash128.h"
#include "platform/io/files.h"

namespace Testing {

using namespace Platform;

void PackageCopy::ChangeBundle(const std::string& shortPath, const std::function<void(AssetData&)>& change) const {
    const std::string bundle = Rewrite(shortPath, change);
    const std::string folder = shortPath.substr(0, shortPath.find('/'));
    // The manifest bears its folder's name: for "zoo/a" the folder is "zoo" and the manifest
    // "zoo/zoo".
    Rewrite(folder + "/" + folder, [&](AssetData& manifest) {
        for (Json& entry : manifest.description.AsArray()) {
            if (!shortPath.ends_with(entry["name"].AsString())) continue;
            entry.Set("hash", Hash128::Of(bundle).ToString());
            entry.Set("size", static_cast<std::int64_t>(bundle.size()));
        }
    });
}

std::string PackageCopy::Rewrite(const std::string& shortPath, const std::function<void(AssetData&)>& change) const {
    AssetData data = BundleFile::Decode(Files::Read(FileOf(shortPath)).value());
    change(data);
    const std::string bytes = BundleFile::Encode(shortPath, data);
    if (!Files::Write(FileOf(shortPath), bytes)) throw std::runtime_error("cannot write " + FileOf(shortPath));
    return bytes;
}

}  // namespace Testing
