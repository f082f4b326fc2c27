#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/trelix.h"

namespace Trelix {

/// The bundle folder of each asset project, and the short paths that are made from them.
class VClientSetting {
public:
    static VClientSetting& instance();

    /// An index out of range means the nearest folder; with no folders the path is empty.
    std::string GetBundlePath(int projectIndex, std::string_view oppositePath) const;
    std::string GetSpriteAtlasBundlePath(int projectIndex, std::string_view oppositePath) const;

    const std::vector<std::string>& bundleFolders() const { return _bundleFolders; }
    void SetBundleFolders(std::vector<std::string> folders) { _bundleFolders = std::move(folders); }

private:
    std::string Compose(int projectIndex, std::string_view assetFolder, std::string_view oppositePath) const;

    std::vector<std::string> _bundleFolders{"uiproject", "config", "resources"};
};

}  // namespace Trelix
