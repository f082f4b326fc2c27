/*
 * Keeps downloaded bundles on disk, one file for each short path and version, and decides whether
 * given bytes are the version that was asked for. A download is written to a draft, then
 * `StoreDownload` checks it and renames it into place, after which `ReadStored` may skip the
 * check. `Read` checks again, as the file may have changed since. Versions that are hashes are
 * compared with the bytes, while counters need a manifest that parses.
 */
#include "platform/io/bundles/bundle_cache.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/io/bundles/bundle_file.h"
#include "platform/io/bundles/bundle_manifest.h"
#include "platform/io/bundles/package.h"
#include "platform/io/files.h"

namespace Platform::BundleCache {
namespace {

std::string CacheFolder() {
    return Files::Join(Runtime::Current().options().dataFolder, "bundles");
}

// The short path becomes a folder and the version the file name in it, so "a/b" is kept as
// "bundles/a/b/" and 32 hex digits, and several versions lie side by side. Callers check
// `StaysInside` before they touch such a path.
std::string FileOf(std::string_view shortPath, const Hash128& version) {
    return Files::Join(Files::Join(CacheFolder(), shortPath), version.ToString());
}

bool IsManifest(std::string_view shortPath, std::string_view file) {
    try {
        const AssetData data = BundleFile::Decode(file);
        return data.type == BundleManifest::kAssetName && DecodeAsset(std::string(shortPath), data, {});
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool IsCached(std::string_view shortPath, const Hash128& version) {
    // A manifest is small, and is known by parsing it; a bundle is hashed a piece at a time, so it is never held whole.
    if (version.isCounter()) return Read(shortPath, version).has_value();
    if (!Files::StaysInside(shortPath)) return false;
    // `OfFile` gives nothing for a file that cannot be read, and nothing never equals a version,
    // so a missing file needs no test of its own.
    if (Hash128::OfFile(FileOf(shortPath, version)) == version) return true;
    const std::optional<std::string> shipped = Package::BundlePath(shortPath);
    return shipped && Hash128::OfFile(*shipped) == version;
}

std::optional<std::string> Read(std::string_view shortPath, const Hash128& version) {
    if (!Files::StaysInside(shortPath)) return std::nullopt;

    std::optional<std::string> file = Files::Read(FileOf(shortPath, version));
    // A cached file that fails its check is passed over, not removed, and the package may still
    // supply the right bytes.
    if (file && Matches(shortPath, version, *file)) return file;

    // A counter says nothing about the bytes, so the package's manifest never stands in for the server's.
    if (version.isCounter()) return std::nullopt;
    file = Package::ReadBundle(shortPath);
    return file && Matches(shortPath, version, *file) ? file : std::nullopt;
}

bool Matches(std::string_view shortPath, const Hash128& version, std::string_view file) {
    if (!version.isCounter()) return Hash128::Of(file) == version;
    // The short path is compared as well, since a counter does not tie the bytes to a bundle:
    // another folder's manifest would parse just as well.
    return BundleFile::Inspect(file) == shortPath && IsManifest(shortPath, file);
}

bool Store(std::string_view shortPath, const Hash128& version, std::string_view file) {
    return Files::StaysInside(shortPath) && Matches(shortPath, version, file) &&
           Files::Write(FileOf(shortPath, version), file);
}

bool Holds(std::string_view shortPath) {
    return Files::StaysInside(shortPath);
}

std::string DraftFile(std::string_view shortPath, const Hash128& version) {
    return Files::DraftOf(FileOf(shortPath, version));
}

std::string StoreDownload(std::string_view shortPath, const Hash128& version, const std::string& draft,
                          const std::optional<Hash128>& arrived) {
    bool matches = false;
    if (version.isCounter()) {
        const std::optional<std::string> file = Files::Read(draft);
        matches = file && Matches(shortPath, version, *file);
    } else {
        // The hash taken during the download saves reading the draft back. If there is none, the
        // draft is read, and if that fails too, the result matches no version.
        matches = (arrived ? arrived : Hash128::OfFile(draft)) == version;
    }

    const char* error = nullptr;
    if (!matches) {
        error = "the file is not the version that was asked for";
    } else if (!Files::StaysInside(shortPath) || !Files::Rename(draft, FileOf(shortPath, version))) {
        error = "the cache cannot be written";
    }
    if (!error) return {};
    // Both kinds of failure end here, so a refused draft does not stay behind.
    Files::Remove(draft);
    return error;
}

std::optional<std::string> ReadStored(std::string_view shortPath, const Hash128& version) {
    return Files::StaysInside(shortPath) ? Files::Read(FileOf(shortPath, version)) : std::nullopt;
}

bool Clear() {
    return Files::Remove(CacheFolder());
}

void RemoveDrafts() {
    const std::string folder = CacheFolder();
    if (const int removed = Files::RemoveDrafts(folder))
        Log::Info("{}: removed {} unfinished downloads", folder, removed);
}

}  // namespace Platform::BundleCache
