/*
 * Reads a folder's batch listing from JSON and answers which bundle names are needed up to a
 * batch.
 */
#include "framework/assets/v_assets_batch_info.h"

#include "platform/core/log.h"
#include "platform/io/files.h"

namespace Trelix {
namespace {

const AssetType<VAssetsBatchInfo> kBatchInfoType("VAssetsBatchInfo");

}  // namespace

std::span<const std::string> VAssetsBatchInfo::NamesUpTo(int batch) const {
    const std::span<const std::string> all = bundleNameList;
    if (batch < 0 || batch >= std::ssize(indexList) - 1) return all;

    // With `indexList` {0, 3, 7}, batch 0 reads entry 1 and yields the first 3 names, batch 1
    // yields 7, and batch 2 has no entry after it, so the test above returned all.
    const int count = indexList[batch + 1];
    if (count >= 0 && count <= std::ssize(all)) return all.first(count);
    Log::Error("{} 资源分批下标越界,batch={},count={}", path(), batch, count);
    return all;
}

void VAssetsBatchInfo::Load(const AssetData& data, const FieldContext& context) {
    FromJson(data.description, *this, context);
    if (!std::ranges::all_of(bundleNameList, Files::StaysInside)) throw JsonError("a bundle name leaves its folder");
}

void VAssetsBatchInfo::Fields(FieldVisitor& field) {
    field("indexList", indexList);
    field("bundleNameList", bundleNameList);
}

}  // namespace Trelix
