#pragma once

#include "framework/assets/loading/v_mult_batch_loader.h"

namespace Trelix {

/// Loads what the modules need before they start: the manifests, the batch listings, the config sheets, and then
/// whatever a subclass adds. It fails when a manifest or a sheet does not load.
class VLaunchLoader : public VMultBatchLoader {
public:
    /// Releases every asset that this loader received.
    void RetrieveLaunchLoadedAsset();

protected:
    void OnCreate() override;

    virtual void LoadSheetData();
    /// Settles the language. A subclass then pre-loads what it wants ready at the start.
    virtual void LoadOtherAssets();

private:
    enum class Need { Required, Optional };

    void LoadAllManifest();
    void LoadBatchInfos(const std::string& folder);
    void Request(const std::string& configPath, Need need);
    void OnLoadAsset(const std::string& configPath, bool isMissing);

    std::vector<std::string> _launchLoadedAssetList;
};

}  // namespace Trelix
