#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/asset.h"

/// The bytes of a bundle: a signature, a checksum of the rest, the short path of its one asset, and that asset
/// compressed.
namespace Platform::BundleFile {

std::string Encode(std::string_view shortPath, const AssetData& data);

/// The short path that the file holds; nothing for a file that is cut short, damaged or no bundle.
std::optional<std::string> Inspect(std::string_view file);

/// Throws for a malformed file.
AssetData Decode(std::string_view file);

}  // namespace Platform::BundleFile
