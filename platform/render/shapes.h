#pragma once

#include <array>

namespace Platform {

class Sprite;

/// Plain white shapes for particles and shadows that name no sprite.
enum class Shape { Glow, Disc, Ring, Square, SoftDisc, SoftBox, Star, Sparkle, Puff, Leaf, Shard, Count };
constexpr auto EnumNames(Shape) {
    return std::array{"glow", "disc",    "ring", "square", "softDisc", "softBox",
                      "star", "sparkle", "puff", "leaf",   "shard"};
}

/// All of them share one texture, which is painted when the first is asked for.
const Sprite& SpriteOf(Shape shape);

}  // namespace Platform
