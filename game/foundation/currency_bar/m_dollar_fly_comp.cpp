#include "game/foundation/currency_bar/m_dollar_fly_comp.h"

#include "framework/tables/common_tables.h"
#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {
namespace {

constexpr int kDollarsPerTileKey = 90001;

}  // namespace

struct MDollarFlyCompView : VView {
    Ref<Label> num_label;

    VIEW_FIELDS(MDollarFlyCompView, num_label);
};

MDollarFlyComp::MDollarFlyComp(Vec2 pos, const Ref<Node>& parent) : MComponent(kTemplate, parent) {
    if (!MV) return;
    recttransform()->SetAnchoredPosition(pos);
    const ConstanceRowData* row = V::RowData<ConstanceRowData>(kDollarsPerTileKey);
    MV->num_label->SetText(row && !row->value.empty() ? std::to_string(row->value.front()) : "");
}

void MDollarFlyComp::DoUpdate() {
    MComponent::DoUpdate();
    if (timer.IsExpired()) Destroy();
}

}  // namespace Menagerie
