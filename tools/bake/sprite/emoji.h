#pragma once

#include "tools/bake/sprite/picture.h"

namespace Bake {

/// The side of the square that `DrawEmoji` draws.
constexpr int kEmojiSize = 136;

/// One pictogram of the installed colour emoji font, named by the character itself or by its code point in hex.
Picture DrawEmoji(const Value& name);

}  // namespace Bake
