#pragma once

#include "platform/render/sprite.h"
#include "tools/bake/baker.h"
#include "tools/bake/sprite/picture.h"

namespace Bake {

/// A finished picture. Its layout has all but its place on a page.
struct DrawnSprite {
    Picture picture;
    Platform::SpriteLayout layout;
};

/// Follows a sprite recipe, as docs/content/README.md describes them.
DrawnSprite DrawSprite(Job& job, const Value& recipe);

/// An SVG source with its parameters at their defaults.
DrawnSprite DrawSprite(Job& job, const Source& drawing);

}  // namespace Bake
