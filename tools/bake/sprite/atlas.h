#pragma once

#include <memory>

#include "tools/bake/baker.h"

namespace Platform {
class SpriteAtlas;
}

namespace Bake {

/// The atlas "@name" as it goes into the package, for a baker that needs to know where a sprite lies. Fails at `name`
/// when there is no such atlas.
std::shared_ptr<Platform::SpriteAtlas> ReadAtlas(Job& job, const Value& name);

}  // namespace Bake
