/*
 * Writes assets as bundle files and collects a manifest entry for each. WriteManifests has to
 * follow the last Add, since entries stay in memory until then.
 */
#include "tests/framework/support/test_package.h"

#include <gtest/gtest.h>

#include "framework/core/v_client_setting.h"
#include "platform/io/bundles/bundle_file.h"
#include "platform/io/files.h"

namespace Testing {

using namespace Trelix;

void TestPackage::Add(const std::string& shortPath, const AssetData& data, std::vector<std::string> dependencies) {
    // Divides at the first slash: "uiproject/assets/vbundles/card.object" belongs to the folder
    // "uiproject" under the name "assets/vbundles/card.object".
    const size_t slash = shortPath.find('/');
    const std::string name = shortPath.substr(slash + 1);
    auto& entries = _manifests[shortPath.substr(0, slash)];
    std::erase_if(entries, [&name](const BundleManifest::Entry& entry) { return entry.name == name; });
    const Hash128 version = Write(shortPath, data);
    const auto size = static_cast<std::int64_t>(BundleFile::Encode(shortPath, data).size());
    entries.push_back({name, version, std::move(dependencies), size});
}

void TestPackage::WriteManifests() {
    for (const std::string& folder : VClientSetting::instance().bundleFolders()) {
        // A folder to which nothing was added gets an empty manifest, because the lookup creates
        // its list.
        Write(folder + "/" + folder, BundleManifest::Describe(_manifests[folder]));
    }
}

Hash128 TestPackage::Write(const std::string& shortPath, const AssetData& data) const {
    const std::string file = BundleFile::Encode(shortPath, data);
    EXPECT_TRUE(Files::Write(FileOf(shortPath), file));
    // The version is the hash of the written bytes, so changed content gets a new version.
    return Hash128::Of(file);
}

}  // namespace Testing
