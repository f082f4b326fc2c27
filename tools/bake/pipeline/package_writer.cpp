/*
 * Encodes the linked outputs into bundles in memory, adds a batch listing and a manifest to each
 * bundle folder, and only then touches the disk. One map from short path to bundle carries the
 * data through all steps: encoding fills it, the manifests hash what it holds, and the writer
 * compares it with the files already there. The order matters, because a manifest needs the final
 * bytes of the bundles it describes, and the clean-up needs the complete set of paths.
 */
#include "tools/bake/pipeline/package_writer.h"

#include <array>

#include "platform/io/bundles/bundle_file.h"
#include "platform/io/bundles/bundle_manifest.h"
#include "platform/io/bundles/package.h"
#include "platform/io/files.h"
#include "tools/bake/pipeline/fault_log.h"
#include "tools/bake/pipeline/folders.h"
#include "tools/bake/pipeline/outputs.h"
#include "tools/bake/pipeline/parallel.h"

namespace Bake {
namespace {

namespace Files = Platform::Files;
namespace BundleFile = Platform::BundleFile;
using Platform::BundleManifest;
using Platform::Hash128;
using Platform::Json;

constexpr std::array<std::string_view, 3> kBundleFolders = {"uiproject", "config", "resources"};
constexpr const char* kBatchListingName = "assets/vbundles/assetbatchinfo.asset";

struct Bundle {
    const Output* output = nullptr;  ///< None for manifests and listings.
    std::string file;
};
using Bundles = std::map<std::string, Bundle>;

Bundles EncodeBundles(const Outputs& outputs) {
    Bundles bundles;
    for (const auto& [id, output] : outputs.assets) {
        // An output that did not link gets no bundle, so WritePackage also removes the file that
        // an earlier run left for it.
        if (output.isLinked) bundles[output.shortPath].output = &output;
    }

    // The map is complete before addresses into it are taken, and its nodes do not move. Each step
    // writes only the `file` of its own bundle, so the steps need no lock.
    std::vector<Bundle*> work;
    for (auto& [shortPath, bundle] : bundles) work.push_back(&bundle);
    ParallelFor(work.size(), [&](size_t i) {
        work[i]->file = BundleFile::Encode(work[i]->output->shortPath, work[i]->output->data);
    });
    return bundles;
}

std::int64_t SizeOf(const std::string& file) {
    return static_cast<std::int64_t>(file.size());
}

/// Everything is in batch 0.
Platform::AssetData DescribeBatches(const std::vector<BundleManifest::Entry>& entries) {
    Json::Array names;
    for (const BundleManifest::Entry& entry : entries) names.emplace_back(entry.name);

    Json listing;
    // The count has to be read before `names` is moved away. Three entries give [0, 3].
    listing.Set("indexList", Json::Array{0, names.size()});
    listing.Set("bundleNameList", std::move(names));
    return {"VAssetsBatchInfo", std::move(listing), {}};
}

void AddManifest(std::string_view folder, Bundles& bundles) {
    const std::string prefix = std::string(folder) + "/";
    std::vector<BundleManifest::Entry> entries;
    // Manifests and listings of folders done earlier are in the map with a null `output`, but the
    // prefix skips them. This folder's own two are added after the loop for the same reason.
    for (const auto& [shortPath, bundle] : bundles) {
        if (!shortPath.starts_with(prefix)) continue;

        // Entry names are relative to the folder: "config/a/b" is entered as "a/b". Dependencies
        // keep their folder.
        entries.push_back({shortPath.substr(prefix.size()), Hash128::Of(bundle.file), {}, SizeOf(bundle.file)});
        for (const std::string& dependency : bundle.output->dependencies) {
            // What is built in is always at hand.
            if (!dependency.starts_with(Platform::Package::kBuiltInFolder))
                entries.back().dependencies.push_back(dependency);
        }
    }

    const auto add = [&](const std::string& shortPath, const Platform::AssetData& data) {
        return Hash128::Of(bundles[shortPath].file = BundleFile::Encode(shortPath, data));
    };
    // The listing names only the assets. It is encoded before the manifest, which needs its hash
    // and size to enter it beside them.
    const Hash128 listingHash = add(prefix + kBatchListingName, DescribeBatches(entries));
    entries.push_back({kBatchListingName, listingHash, {}, SizeOf(bundles[prefix + kBatchListingName].file)});
    // The manifest is named after its folder, as in "config/config", and has no entry for itself.
    add(Files::Join(folder, folder), BundleManifest::Describe(entries));
}

}  // namespace

void WritePackage(const std::string& packageFolder, const Outputs& outputs, FaultLog& faults) {
    Bundles bundles = EncodeBundles(outputs);
    for (const std::string_view folder : kBundleFolders) AddManifest(folder, bundles);

    const std::string bundleRoot = Files::Join(packageFolder, Platform::Package::kBundleRoot);
    for (const std::string& shortPath : ListFilesBelow(bundleRoot)) {
        if (!bundles.contains(shortPath)) Files::Remove(Files::Join(bundleRoot, shortPath));
    }

    const auto write = [&](const std::string& path, const std::string& bytes) {
        // A file that cannot be read differs from any bytes, so it is written. A failed write is
        // reported, and the remaining files still get their turn.
        if (Files::Read(path) != bytes && !Files::Write(path, bytes))
            faults.Report({path}, "the file cannot be written");
    };
    for (const auto& [shortPath, bundle] : bundles) write(Files::Join(bundleRoot, shortPath), bundle.file);
    for (const auto& [path, bytes] : outputs.files) write(Files::Join(packageFolder, path), bytes);
}

}  // namespace Bake
