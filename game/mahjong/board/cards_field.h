#pragma once

#include "game/foundation/menagerie.h"
#include "platform/core/math.h"

namespace Menagerie::MahjPlayGameLogic {

/// The extent of tile centres in the board's plane: X across, Y up the screen. It starts out empty.
struct CardsField {
    static constexpr float kFar = 2147483648.0f;

    float minX = kFar;
    float minY = kFar;
    float maxX = -kFar;
    float maxY = -kFar;

    void Include(float x, float y) { Include({x, y, x, y}); }

    void Include(const CardsField& other) {
        minX = glm::min(minX, other.minX);
        minY = glm::min(minY, other.minY);
        maxX = glm::max(maxX, other.maxX);
        maxY = glm::max(maxY, other.maxY);
    }
};

}  // namespace Menagerie::MahjPlayGameLogic
