#pragma once

#include <string>
#include <vector>

#include "framework/core/trelix.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Image;
class SpriteAtlas;
class SpriteRenderer;
class Toggle;
}  // namespace Platform

namespace Trelix {

/// Lets a template name the sprites of an atlas without holding the atlas. Whoever makes an object of the template
/// loads that atlas and has the sprites bound. On a panel's root it also names the panel's own atlas:
/// `VSpriteAtlasCollector: {spriteAtlas: ["shop"]}`.
class VSpriteAtlasCollector : public Component {
public:
    /// Names of atlases; a collector is bound only when it names exactly one.
    std::vector<std::string> spriteAtlas;

    // One sprite name for each.
    std::vector<Ref<SpriteRenderer>> spRenderers;
    std::vector<std::string> spriteRendererSpriteNames;
    std::vector<Ref<Image>> images;
    std::vector<std::string> imageSpriteNames;

    // Three names for each: highlighted, pressed and disabled. An empty one means no sprite.
    std::vector<Ref<Button>> buttons;
    std::vector<std::string> buttonSpriteNames;
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> toggleSpriteNames;

    /// Does nothing for null.
    void RecoverSprites(const std::shared_ptr<const SpriteAtlas>& atlas) const;

    void Fields(FieldVisitor& field) override;
};

}  // namespace Trelix
