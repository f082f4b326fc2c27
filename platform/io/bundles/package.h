#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/asset.h"

/// The baked content that ships with the program, read at once and with no request.
namespace Platform::Package {

/// The folder of the package that holds the bundle folders.
inline constexpr std::string_view kBundleRoot = "android";
/// The bundle folder that no manifest lists: what is needed before any bundle is loaded.
inline constexpr std::string_view kBuiltInFolder = "builtin";

std::optional<std::string> ReadBundle(std::string_view shortPath);
/// Where `ReadBundle` reads from; nothing for a path that leaves the package.
std::optional<std::string> BundlePath(std::string_view shortPath);

/// An asset by short path, or a part of one by "path#part", with all that it needs. Null when there is none.
std::shared_ptr<Asset> LoadAsset(std::string_view reference);

template <class T>
std::shared_ptr<T> Load(std::string_view reference) {
    return std::dynamic_pointer_cast<T>(LoadAsset(reference));
}

/// An asset of content/builtin/ by its name and extension, such as "boot.scene".
template <class T>
std::shared_ptr<T> LoadBuiltIn(std::string_view fileName) {
    return Load<T>(std::string(kBuiltInFolder).append("/").append(fileName));
}

}  // namespace Platform::Package
