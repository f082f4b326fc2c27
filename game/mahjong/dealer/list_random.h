#pragma once

#include <vector>

#include "game/foundation/menagerie.h"
#include "platform/core/random.h"

namespace Menagerie::MahjPlayGameLogic::GLTools {

/// The dealers' shuffle. It is not uniform: the last place is never drawn, so the last element always moves.
template <class T>
void ListRandom(std::vector<T>& list, RandomStream& random) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count; ++index) std::swap(list[index], list[random.Range(0, count - 1)]);
}

template <class T>
std::vector<T> ListRandomNoChange(std::vector<T> list, RandomStream& random) {
    ListRandom(list, random);
    return list;
}

}  // namespace Menagerie::MahjPlayGameLogic::GLTools
