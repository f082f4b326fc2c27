#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/core/trelix.h"
#include "platform/core/asset.h"

namespace Trelix {

/// The order in which a folder's bundles are needed, cut into batches.
class VAssetsBatchInfo : public Asset {
public:
    /// The listing's own bundle name in each folder, and the name of its asset.
    static constexpr char BATCH_INFO_ABNAME[] = "assets/vbundles/assetbatchinfo.asset";
    static constexpr char kAssetName[] = "AssetBatchInfo";

    /// Entry k + 1 is how many names the batches 0 to k cover together.
    std::vector<int> indexList;
    std::vector<std::string> bundleNameList;

    /// The names of the batches 0 to `batch`; all of them for a batch that is negative or not listed.
    std::span<const std::string> NamesUpTo(int batch) const;

    /// Refuses a name that would lead out of its folder.
    void Load(const AssetData& data, const FieldContext& context) override;
    void Fields(FieldVisitor& field);
};

}  // namespace Trelix
