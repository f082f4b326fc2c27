/*
 * Places a label with the pay for one tile and removes it when its timer runs out.
 */
#include "game/foundation/currency_bar/m_dollar_fly_comp.h"

#include "game/foundation/constants/e_constance_id.h"
#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {

struct MDollarFlyCompView : VView {
    Ref<Label> num_label;

    VIEW_FIELDS(MDollarFlyCompView, num_label);
};

MDollarFlyComp::MDollarFlyComp(Vec2 pos, const Ref<Node>& parent) : MComponent(kTemplate, parent) {
    // Without a view there is nothing to place or label, but the timer still ends the object.
    if (!MV) return;
    recttransform()->SetAnchoredPosition(pos);
    // A missing row is shown as an amount of 0.
    MV->num_label->SetText(MTools::FormatMoney(ConstanceValue(EConstanceID::DollarsPerTile).value_or(0)));
}

void MDollarFlyComp::DoUpdate() {
    MComponent::DoUpdate();
    if (timer.IsExpired()) Destroy();
}

}  // namespace Menagerie
