/*
 * Gathers what a panel needs through two counted jobs, one that holds the assets it receives and
 * one that does not. A request queues its callback and arguments in its job, gets the template if
 * the object has still to be made, makes the object, then asks for the atlases and bundles. Each
 * arrival lowers the job's count, and at zero the queued callbacks run. Held paths stay listed
 * until Release gives them back.
 */
#include "framework/ui/v_panel_assets.h"

#include "framework/assets/v_bundle.h"
#include "framework/assets/v_load_module.h"
#include "framework/assets/v_sprite_atlas_collector.h"
#include "framework/core/v.h"
#include "framework/core/v_tools.h"
#include "framework/ui/v_panel.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"

// The panel's own hooks run guarded here: a load that never completed would hold up every panel requested after it.

namespace Trelix {

void VPanelAssets::Load(Callback<VPanel&> callback, VArgs args) {
    // With no load running, the holds of the last one go back first, so loading twice before a
    // close does not leave two lots held.
    if (_load.awaited == 0) Release(false);
    Start(_load, std::move(callback), std::move(args));
}

void VPanelAssets::PreLoad(Callback<VPanel&> callback, VArgs args) {
    Start(_preLoad, std::move(callback), std::move(args));
}

void VPanelAssets::Start(Job& job, Callback<VPanel&> callback, VArgs args) {
    job.callBackList.push_back(std::move(callback));
    job.argsList.push_back(std::move(args));

    if (_panel.needsTemplate()) {
        // While the template is on its way a later request only queues; the arrival serves all
        // queued arguments together.
        if (job.awaited == 0) RequestTemplate(job);
        return;
    }
    MakeObject();
    RequestAssets(job);
    CompleteIfDone(job);
}

void VPanelAssets::RequestTemplate(Job& job) {
    const auto onArrival = [this, &job](const std::string& path, const std::shared_ptr<Asset>&) {
        // The second round is counted before the template's own count is taken off, so the job
        // cannot complete between the two: with two atlases still to come the count goes 1, 3, 2.
        MakeObject();
        RequestAssets(job);
        // From here on the instance keeps the template alive.
        if (job.holdsAssets) V::LoadModule().RetrieveAsset(path);
    };
    Request(job, *V::LoadModule().GetBundle(_panel.panelPrefabPath()), onArrival);
}

void VPanelAssets::MakeObject() {
    if (_panel.gameobject()) return;

    Guarded([this] { _panel.DoStart(); });
    _fixedPath2CollectorDict.clear();
    for (const Ref<VSpriteAtlasCollector>& collector : _panel._spriteAtlasCollectors) {
        if (!collector || collector->spriteAtlas.size() != 1) continue;

        const std::string path = VTools::GetAtlasPathBeside(_panel.panelPrefabPath(), collector->spriteAtlas.front());
        _fixedPath2CollectorDict[path].push_back(collector);
    }
}

void VPanelAssets::RequestAssets(Job& job) {
    while (!job.argsList.empty()) {
        const VArgs args = std::move(job.argsList.front());
        job.argsList.pop_front();

        VBundleList bundles;
        Guarded([&] { bundles = _panel.PreLoadAsset(args); });
        const auto onArrival = [this, &job](const std::string& path, const std::shared_ptr<Asset>& asset) {
            if (job.holdsAssets) Keep(path, asset);
        };
        // The atlases are asked for once per queued request, so a path may be held, and listed,
        // more than once.
        for (const std::string& path : _fixedPath2CollectorDict.keys()) {
            Request(job, *V::LoadModule().GetBundle(path), onArrival);
        }
        for (const std::shared_ptr<VBundle>& bundle : bundles) Request(job, *bundle, onArrival);
    }
}

void VPanelAssets::Request(Job& job, VBundle& bundle, AssetCallback::Function onArrival) {
    const AssetCallback callback{_panel,
                                 [this, &job, onArrival](const std::string& path, const std::shared_ptr<Asset>& asset) {
                                     onArrival(path, asset);
                                     --job.awaited;
                                     CompleteIfDone(job);
                                 }};
    // Counted before asking, so that an answer within the call finds its own count to take off.
    ++job.awaited;
    job.holdsAssets ? bundle.GetAsset(callback) : bundle.PreLoadAsset(callback);
}

void VPanelAssets::Keep(const std::string& path, const std::shared_ptr<Asset>& asset) {
    // Listed for every asset, atlas or not, since Release gives back one hold per entry.
    _loadedAssetPathList.push_back(path);

    const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(asset);
    if (!atlas) return;
    for (const Ref<VSpriteAtlasCollector>& collector : _fixedPath2CollectorDict.ValueOr(path)) {
        if (!collector) continue;
        collector->RecoverSprites(atlas);
        if (_panel.gameobject() == &collector->node()) _panelSpriteAtlas = atlas;
    }
}

void VPanelAssets::CompleteIfDone(Job& job) {
    if (job.awaited > 0) return;
    // The list is swapped out first, so a callback that starts a new load adds to a fresh one.
    for (const Callback<VPanel&>& callback : std::exchange(job.callBackList, {})) callback(_panel);
}

void VPanelAssets::Release(bool destroyUnused) {
    for (const std::string& path : std::exchange(_loadedAssetPathList, {})) {
        V::LoadModule().RetrieveAsset(path);
        if (destroyUnused) V::LoadModule().SafeDestroy(path);
    }
    _panelSpriteAtlas = nullptr;
}

}  // namespace Trelix
