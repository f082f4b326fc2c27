/*
 * Builds short asset paths from a project's bundle folder, a fixed asset folder and the asset's
 * own path. Both public methods differ only in the fixed folder that they hand to Compose.
 */
#include "framework/core/v_client_setting.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/core/v_define.h"
#include "platform/core/runtime.h"

namespace Trelix {

VClientSetting& VClientSetting::instance() {
    return Runtime::Get<VClientSetting>();
}

std::string VClientSetting::GetBundlePath(int projectIndex, std::string_view oppositePath) const {
    return Compose(projectIndex, VDefine::request_bundle_folder, oppositePath);
}

std::string VClientSetting::GetSpriteAtlasBundlePath(int projectIndex, std::string_view oppositePath) const {
    return Compose(projectIndex, VDefine::spriteatlas_asset_folder, oppositePath);
}

std::string VClientSetting::Compose(int projectIndex, std::string_view assetFolder,
                                    std::string_view oppositePath) const {
    if (_bundleFolders.empty()) return {};

    // With the three default folders, -1 becomes 0 and 7 becomes 2. The check for an empty list
    // must come first, since the upper bound would otherwise be -1, below the lower one.
    const int index = std::clamp(projectIndex, 0, static_cast<int>(_bundleFolders.size()) - 1);
    return fmt::format("{}/{}/{}", _bundleFolders[index], assetFolder, oppositePath);
}

}  // namespace Trelix
