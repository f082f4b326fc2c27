/*
 * Turns a list of bundles into asset data and back, and answers lookups by name. `Load` checks
 * each entry before adding it, then tests the dependencies of the whole list for circles. Lookups
 * of an unlisted name give an empty value instead of failing.
 */
#include "platform/io/bundles/bundle_manifest.h"

#include <algorithm>

#include "platform/io/files.h"

namespace Platform {
namespace {

const AssetType<BundleManifest> kManifestType(BundleManifest::kAssetName);

}  // namespace

void BundleManifest::Entry::Fields(FieldVisitor& field) {
    // The hash travels as text in both directions. When writing, the text comes back unchanged and
    // parses to the same hash; when reading, text that is not 32 hex digits throws.
    std::string hashText = hash.ToString();
    field("name", name);
    field("hash", hashText);
    field("dependencies", dependencies);
    field("size", size);

    const std::optional<Hash128> parsed = Hash128::Parse(hashText);
    if (!parsed) throw JsonError("malformed hash");
    hash = *parsed;
}

AssetData BundleManifest::Describe(const std::vector<Entry>& entries) {
    return {kAssetName, ToJson(entries), {}};
}

void BundleManifest::Load(const AssetData& data, const FieldContext& /*context*/) {
    std::vector<Entry> entries;
    FromJson(data.description, entries);
    for (const Entry& entry : entries) {
        // Names become file paths and addresses.
        if (!Files::StaysInside(entry.name) || !std::ranges::all_of(entry.dependencies, Files::StaysInside)) {
            throw JsonError("a bundle name leaves its folder");
        }
        // A counter would excuse the file from being checked against its hash.
        if (entry.hash.isCounter()) throw JsonError("a bundle has no hash");
        // For a name listed twice the first entry wins, and `_bundleNames` keeps each name once,
        // in the order of the list.
        if (_entries.emplace(entry.name, entry).second) _bundleNames.push_back(entry.name);
    }
    // Whoever follows dependencies recurses, so a manifest from outside must not be able to send them in a circle.
    if (HasCircle(dependencyGraph())) throw JsonError("the dependencies form a circle");
}

// Entry names are relative to the folder but dependencies are whole short paths, so the folder is
// put in front of the keys to let them meet: "a" in the manifest "panels/panels" becomes
// "panels/a".
BundleManifest::DependencyGraph BundleManifest::dependencyGraph() const {
    const std::string folder = Files::FolderOf(path());
    DependencyGraph graph;
    for (const auto& [name, entry] : _entries) graph[Files::Join(folder, name)] = entry.dependencies;
    return graph;
}

// Removes bundles that depend on nothing still in the graph until none is left. With a on b and b
// on c, c goes first, then b, then a. With a on b and b on a, a pass removes nothing, which proves
// a circle. Dependencies that are not keys do not block. The graph is used up, hence the copy.
bool BundleManifest::HasCircle(DependencyGraph graph) {
    const auto isReady = [&](const auto& bundle) {
        return std::ranges::none_of(bundle.second, [&](const std::string& path) { return graph.contains(path); });
    };
    while (!graph.empty()) {
        if (std::erase_if(graph, isReady) == 0) return true;
    }
    return false;
}

Hash128 BundleManifest::GetHash(std::string_view bundleName) const {
    const auto entry = _entries.find(bundleName);
    return entry == _entries.end() ? Hash128() : entry->second.hash;
}

std::int64_t BundleManifest::GetSize(std::string_view bundleName) const {
    const auto entry = _entries.find(bundleName);
    // A negative size from the list counts as not known.
    return entry == _entries.end() ? 0 : std::max<std::int64_t>(entry->second.size, 0);
}

std::vector<std::string> BundleManifest::GetDirectDependencies(std::string_view bundleName) const {
    const auto entry = _entries.find(bundleName);
    return entry == _entries.end() ? std::vector<std::string>() : entry->second.dependencies;
}

}  // namespace Platform
