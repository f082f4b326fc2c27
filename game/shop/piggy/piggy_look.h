#pragma once

#include <string_view>

#include "game/foundation/menagerie.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Trelix {
struct DepositboxRowData;
}

// What the shop's page and the fill panel show alike.
namespace Menagerie {

/// The sprites of one tier: whole, and in two layers between which banknotes drop into the slot.
struct PiggySprites {
    std::string_view whole, back, front;

    /// Those of the player's tier.
    static const PiggySprites& Current();
};

/// Writes the tier's bounds on a bar's two marks, which hang from its right end, and moves the first to its place.
void MarkPiggyBounds(const DepositboxRowData& tier, const Image& bar, Label& minimum, Label& maximum);
void FillPiggyBar(const DepositboxRowData& tier, Image& bar, int dollars);

}  // namespace Menagerie
