/*
 * Takes an object from the pool of its template, readies it under a parent and gives it back on
 * destruction. The constructor places the object, binds the atlases its collectors name and
 * activates it last; RecoverSprites can bind an atlas again later.
 */
#include "framework/ui/v_pool_ui_component.h"

#include "framework/assets/v_load_module.h"
#include "framework/assets/v_sprite_atlas_collector.h"
#include "framework/core/v.h"
#include "framework/core/v_tools.h"
#include "platform/render/sprite.h"

namespace Trelix {

// The base is built before the member, so the path is read for the instance before it is moved
// from.
VPoolUIComponent::VPoolUIComponent(std::string prefabPath, const Ref<Node>& parent)
    : VUIComponent(V::LoadModule().GetInstance(prefabPath)), _prefabPath(std::move(prefabPath)) {
    if (!gameobject()) return;

    if (parent) gameobject()->SetLayerOfTree(parent->layer());
    gameobject()->SetParent(parent);
    _spriteAtlasCollectors = gameobject()->GetAllInChildren<VSpriteAtlasCollector>(Search::IncludeInactive);
    BindAtlases();
    // An object without a rectangle keeps its pose and its active state as they came.
    if (!recttransform()) return;

    gameobject()->ResetLocalPose();
    recttransform()->SetAnchoredPosition({0, 0});
    gameobject()->SetActive(true);
}

void VPoolUIComponent::BindAtlases() {
    for (const Ref<VSpriteAtlasCollector>& collector : _spriteAtlasCollectors) {
        if (collector->spriteAtlas.size() != 1) continue;

        const std::string path = VTools::GetAtlasPathBeside(_prefabPath, collector->spriteAtlas.front());
        collector->RecoverSprites(V::LoadModule().GetAsset<SpriteAtlas>(path));
        // The hold is given back at once, so the component has no atlas to release when destroyed.
        V::LoadModule().RetrieveAsset(path);
    }
}

void VPoolUIComponent::RecoverSprites(const std::shared_ptr<SpriteAtlas>& atlas) {
    if (!atlas) return;

    for (const Ref<VSpriteAtlasCollector>& collector : _spriteAtlasCollectors) {
        // Matches on any listed name, so it also reaches collectors with several atlases, which
        // BindAtlases skips.
        if (collector && std::ranges::count(collector->spriteAtlas, atlas->name()) > 0)
            collector->RecoverSprites(atlas);
    }
}

void VPoolUIComponent::DoDestroy() {
    // A second destroy must not hand back an object that someone else has taken since.
    const bool holdsInstance = !isDestroyed() && gameobject();
    VUIComponent::DoDestroy();
    if (holdsInstance) V::LoadModule().RetrieveInstance(gameobject(), destroyInstance());
}

}  // namespace Trelix
