#pragma once

#include <functional>
#include <iterator>
#include <optional>

#include "game/foundation/menagerie.h"
#include "platform/core/random.h"

namespace Menagerie::Chance {

/// One of the items, all equally likely. There must be one.
template <class Items>
const auto& OneOf(const Items& items) {
    return items[Random::Range(0, static_cast<int>(std::ssize(items)))];
}

/// Anywhere from `range.x` to `range.y`.
inline float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

inline bool FourInTen() {
    return Random::Range(0, 10) % 3 == 0;
}

/// The index of the first item at which the running sum of the weights exceeds `roll`; none when it never does.
template <class Items, class WeightOf = std::identity>
std::optional<int> Weighted(const Items& items, float roll, WeightOf weightOf = {}) {
    float sum = 0;
    for (int i = 0; i < std::ssize(items); ++i) {
        sum += weightOf(items[i]);
        if (roll < sum) return i;
    }
    return std::nullopt;
}

}  // namespace Menagerie::Chance
