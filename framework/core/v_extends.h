#pragma once

#include <memory>
#include <string_view>

#include "framework/core/trelix.h"
#include "platform/render/sprite.h"

namespace Trelix::VExtends {

/// The atlas's own shared sprite of that name, so nothing is made and nothing needs disposing of. Null when there is
/// no such sprite, or no atlas.
inline std::shared_ptr<Sprite> GetSpriteOptimize(const std::shared_ptr<SpriteAtlas>& atlas, std::string_view name) {
    return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace Trelix::VExtends
