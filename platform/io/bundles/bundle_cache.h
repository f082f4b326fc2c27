#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/io/bundles/hash128.h"

/// Downloaded bundles in the data folder, by short path and version. A file of the package with that very hash counts
/// as cached too.
namespace Platform::BundleCache {

bool IsCached(std::string_view shortPath, const Hash128& version);

/// Nothing on a miss. A file that was damaged in the cache is a miss.
std::optional<std::string> Read(std::string_view shortPath, const Hash128& version);

/// Whether the file is that version of that bundle: its hash matches, or, for a counter, it is a manifest that parses.
bool Matches(std::string_view shortPath, const Hash128& version, std::string_view file);

/// Takes only a file that matches. False also when it cannot be written.
bool Store(std::string_view shortPath, const Hash128& version, std::string_view file);

/// Whether a bundle of that short path can be kept: one that would leave the cache folder cannot.
bool Holds(std::string_view shortPath);

/// A new name in the cache for a download of that version to be written to before `StoreDownload`, for a short path
/// that the cache `Holds`. No reading of the cache takes it.
std::string DraftFile(std::string_view shortPath, const Hash128& version);
/// Moves a download into the cache when it matches, and removes it otherwise. Empty on success, else what is wrong.
/// `arrived` is the hash of the draft's bytes when it was kept as they were written; without it the draft is read.
std::string StoreDownload(std::string_view shortPath, const Hash128& version, const std::string& draft,
                          const std::optional<Hash128>& arrived = std::nullopt);

/// A file that `StoreDownload` has just taken, read without checking it again.
std::optional<std::string> ReadStored(std::string_view shortPath, const Hash128& version);

/// Removes every download.
bool Clear();
/// Removes what downloads that never ended, when the game was killed, left behind. Only while no download runs:
/// at launch, once the data folder is this process's own.
void RemoveDrafts();

}  // namespace Platform::BundleCache
