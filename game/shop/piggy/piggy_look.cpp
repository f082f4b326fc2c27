/*
 * Picks the sprites for the player's tier and scales the progress bar and its marks, with a tier's
 * maxValue as the full width.
 */
#include "game/shop/piggy/piggy_look.h"

#include "framework/tables/shop_tables.h"
#include "game/foundation/m.h"
#include "game/foundation/tools/m_tools.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Menagerie {
namespace {

// Ordered by deposit index, lowest tier first.
constexpr PiggySprites kTiers[] = {
    {"icon_safe_01_copper_shadow", "icon_safe_01_copper_back", "icon_safe_01_copper_front"},
    {"icon_safe_02_blue_shadow", "icon_safe_02_blue_back", "icon_safe_02_blue_front"},
    {"icon_safe_03_blackred_shdow", "icon_safe_03_blackred_back", "icon_safe_03_blackred_front"},
    {"icon_safe_04_silvery_shadow", "icon_safe_04_silvery_back", "icon_safe_04_silvery_front"},
    {"icon_safe_05_golden_shadow", "icon_safe_05_golden_back", "icon_safe_05_golden_front"},
};

float ShareOf(const DepositboxRowData& tier, int dollars) {
    // The cast comes before the division, which would otherwise give 0 for each amount below the
    // maximum.
    return static_cast<float>(dollars) / tier.maxValue;
}

}  // namespace

const PiggySprites& PiggySprites::Current() {
    // Further tiers in the table share the last set, and a negative index takes the first.
    return kTiers[std::clamp<int>(M::DepositBoxModule().GetDepositIndex(), 0, std::size(kTiers) - 1)];
}

void MarkPiggyBounds(const DepositboxRowData& tier, const Image& bar, Label& minimum, Label& maximum) {
    minimum.SetText(MTools::FormatMoney(tier.minValue));
    maximum.SetText(MTools::FormatMoney(tier.maxValue));
    const float width = bar.node().Get<RectTransform>()->width();
    // Offsets count from the right end: with bounds of 300 and 1000 on a bar 400 wide, (0.3 - 1) *
    // 400 puts the mark at -280.
    minimum.node().Get<RectTransform>()->SetAnchoredX((ShareOf(tier, tier.minValue) - 1) * width);
}

void FillPiggyBar(const DepositboxRowData& tier, Image& bar, int dollars) {
    bar.SetFillAmount(ShareOf(tier, dollars));
}

}  // namespace Menagerie
