/*
 * Turns short paths into paths under the package folder, refusing those that would leave it, and
 * finds assets in the library by a reference that may name a part.
 */
#include "platform/io/bundles/package.h"

#include "platform/core/runtime.h"
#include "platform/io/bundles/asset_library.h"
#include "platform/io/files.h"

namespace Platform::Package {

std::optional<std::string> ReadBundle(std::string_view shortPath) {
    const std::optional<std::string> path = BundlePath(shortPath);
    return path ? Files::Read(*path) : std::nullopt;
}

std::optional<std::string> BundlePath(std::string_view shortPath) {
    if (!Files::StaysInside(shortPath)) return std::nullopt;
    return Files::Join(Files::Join(Runtime::Current().options().packageFolder, kBundleRoot), shortPath);
}

std::shared_ptr<Asset> LoadAsset(std::string_view reference) {
    // Without a '#' the mark is npos and the whole reference is looked up; "a/b.scene#lamp" looks
    // up "a/b.scene" and then its part "lamp".
    const std::size_t mark = reference.find('#');
    const std::shared_ptr<Asset> whole = AssetLibrary::Current().FindAsset(reference.substr(0, mark));
    return whole && mark != std::string_view::npos ? whole->FindPart(reference.substr(mark + 1)) : whole;
}

}  // namespace Platform::Package
