/*
 * Plays the animation of dollars that are already in the saved balance. Open starts the timer that
 * closes the panel, and with arguments and a tier also the filling, whose steps move the bar,
 * count the label down and shake the marks. Timer and filling both belong to _whileOpen, which
 * Close renews, so neither goes on after that.
 */
#include "game/shop/piggy/m_deposit_box_panel.h"

#include "framework/tables/shop_tables.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/piggy/piggy_look.h"
#include "platform/anim/animator.h"

namespace Menagerie {
namespace {

constexpr float kSecondsBeforeFilling = 1.2f;
// The filling ends 1.2 + 1.5 = 2.7 seconds in, which leaves 0.8 before the panel closes at 3.5.
// Longer times have to fit in there.
constexpr float kFillSeconds = 1.5f;
constexpr float kSecondsOnScreen = 3.5f;
constexpr std::string_view kShakeState = "snake";

}  // namespace

struct MSafeBoxPanelView : VView {
    Ref<Node> effect_glow_transform;
    Ref<Animator> safebox_animator;
    Ref<Image> back_image;
    Ref<Image> front_image;
    Ref<Image> progress_image;
    Ref<Label> progressdollar1_text;
    Ref<Animator> progressdollar1_animator;
    Ref<Label> progressdollar2_text;
    Ref<Animator> progressdollar2_animator;
    Ref<Label> getdollar_label;

    VIEW_FIELDS(MSafeBoxPanelView, effect_glow_transform, safebox_animator, back_image, front_image, progress_image,
                progressdollar1_text, progressdollar1_animator, progressdollar2_text, progressdollar2_animator,
                getdollar_label);
};

MDepositBoxPanel::MDepositBoxPanel() : MPanel("safebox_panel") {}

void MDepositBoxPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // The panel may be opened again, and the marks should shake anew each time.
    _snaking_1 = _snaking_2 = false;
    MV->effect_glow_transform->SetActive(true);
    Delay(_whileOpen, kSecondsOnScreen, [this] { CloseSelf(); });

    const Args* deposit = args.Find<Args>();
    const DepositboxRowData* tier = M::DepositBoxModule().GetPreDepositData();
    if (deposit && tier) ShowDeposit(*tier, deposit->savedDollars);
}

void MDepositBoxPanel::ShowDeposit(const DepositboxRowData& tier, int savedDollars) {
    MV->back_image->SetSprite(GetSprite(PiggySprites::Current().back));
    MV->front_image->SetSprite(GetSprite(PiggySprites::Current().front));
    MV->safebox_animator->Replay("deposit");
    MarkPiggyBounds(tier, *MV->progress_image, *MV->progressdollar1_text, *MV->progressdollar2_text);

    // The balance includes the deposit by now, so it is taken off again for the start: 120 with 20
    // saved starts at 100. Halfway the bar stands at 110 and the label at 10.
    const int before = M::DepositBoxModule().GetDepositBoxDollar() - savedDollars;
    FillPiggyBar(tier, *MV->progress_image, before);
    MV->getdollar_label->SetText(MTools::FormatMoney(savedDollars));

    // The tier is held by reference long after this method returns, so callers must pass a row of
    // the table, not a local copy.
    TweenValue(_whileOpen, 0, savedDollars, kFillSeconds,
               [=, this, &tier](float dropped) {
                   const int dollars = before + static_cast<int>(dropped);
                   FillPiggyBar(tier, *MV->progress_image, dollars);
                   MV->getdollar_label->SetText(MTools::FormatMoney(static_cast<int>(savedDollars - dropped)));
                   ShakeMarksReachedBy(tier, dollars);
               })
        .SetDelay(kSecondsBeforeFilling)
        .Unscaled();
}

// Runs at each step of the filling. The exchange is reached only once the bound is met, and its
// flag then keeps the animation from restarting at the next step.
void MDepositBoxPanel::ShakeMarksReachedBy(const DepositboxRowData& tier, int dollars) {
    if (dollars >= tier.minValue && !std::exchange(_snaking_1, true)) MV->progressdollar1_animator->Replay(kShakeState);
    if (dollars >= tier.maxValue && !std::exchange(_snaking_2, true)) MV->progressdollar2_animator->Replay(kShakeState);
}

void MDepositBoxPanel::Opened() {
    MPanel::Opened();
    M::FloatPanel().ShowDailyTaskEffect();
}

void MDepositBoxPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    _whileOpen.Renew();
    MV->effect_glow_transform->SetActive(false);
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

}  // namespace Menagerie
