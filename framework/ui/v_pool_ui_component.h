#pragma once

#include <string>

#include "framework/ui/v_ui_component.h"

namespace Platform {
class SpriteAtlas;
}

namespace Trelix {

class VSpriteAtlasCollector;

/// A UI component whose object is taken from its template's pool, and goes back there when the component is destroyed.
class VPoolUIComponent : public VUIComponent {
public:
    /// The template must be loaded already; without it the component has no object.
    VPoolUIComponent(std::string prefabPath, const Ref<Node>& parent);

    /// Binds the sprites again that the object takes from this atlas.
    void RecoverSprites(const std::shared_ptr<SpriteAtlas>& atlas);
    void DoDestroy() override;

protected:
    /// True when the object has been changed too much to be used again.
    virtual bool destroyInstance() const { return false; }

private:
    void BindAtlases();

    std::string _prefabPath;
    std::vector<Ref<VSpriteAtlasCollector>> _spriteAtlasCollectors;
};

}  // namespace Trelix
