#pragma once

#include <optional>
#include <string>

#include "framework/tables/mahjong_tables.h"

namespace Bake {

/// All that can be told of a layout without dealing it: the game's own checks, then its layers, targets and tags.
std::optional<std::string> FindShapeFault(const Trelix::MahjlayoutRowData& layout);

/// Of a layout with no shape fault: whether enough single deals can be played to an empty board. This one is dear.
std::optional<std::string> FindDealFault(const Trelix::MahjlayoutRowData& layout);

/// The moves of a few deals, as text. It changes when the dealer or the rules do, so it belongs in a cache key.
std::string SampleOfDeals(const Trelix::MahjlayoutRowData& layout);

int CountTagGroups(const Trelix::MahjlayoutRowData& layout);

}  // namespace Bake
