#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/assets/asset_callbacks.h"
#include "framework/core/v_args.h"
#include "platform/core/ordered_map.h"

namespace Platform {
class SpriteAtlas;
}

namespace Trelix {

class VPanel;
class VSpriteAtlasCollector;

/// Loads what a panel needs, in two rounds: its template, and then the atlases that the object names together with the
/// bundles that the panel asks for. A request made while one is running joins it.
class VPanelAssets {
public:
    explicit VPanelAssets(VPanel& panel) : _panel(panel) {}

    /// Holds what arrives until `Release`.
    void Load(Callback<VPanel&> callback, VArgs args);
    /// Holds nothing.
    void PreLoad(Callback<VPanel&> callback, VArgs args);
    /// With `destroyUnused`, also destroys the bundles that nothing else uses.
    void Release(bool destroyUnused);

    const std::shared_ptr<SpriteAtlas>& panelSpriteAtlas() const { return _panelSpriteAtlas; }

private:
    struct Job {
        bool holdsAssets;
        int awaited = 0;
        std::deque<VArgs> argsList;
        std::vector<Callback<VPanel&>> callBackList;
    };

    void Start(Job& job, Callback<VPanel&> callback, VArgs args);
    void RequestTemplate(Job& job);
    void MakeObject();
    void RequestAssets(Job& job);
    void Request(Job& job, VBundle& bundle, AssetCallback::Function onArrival);
    void Keep(const std::string& path, const std::shared_ptr<Asset>& asset);
    void CompleteIfDone(Job& job);

    VPanel& _panel;
    Job _load{.holdsAssets = true};
    Job _preLoad{.holdsAssets = false};

    OrderedMap<std::string, std::vector<Ref<VSpriteAtlasCollector>>> _fixedPath2CollectorDict;
    std::vector<std::string> _loadedAssetPathList;
    std::shared_ptr<SpriteAtlas> _panelSpriteAtlas;
};

}  // namespace Trelix
