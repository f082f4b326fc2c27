/*
 * Lists granted items with their icons and counts under a caption. OpenGotItemPanel hands items
 * and caption to the UI module, and Open passes them on to ShowItems, which fills the slots
 * already present in the panel and creates none.
 */
#include "game/foundation/dialogs/m_got_item_panel.h"

#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {

struct MGotItemPanelView : VView {
    Ref<Label> description_label;
    Ref<RectTransform> slots_recttransform;
    Ref<Button> continue_button;

    VIEW_FIELDS(MGotItemPanelView, description_label, slots_recttransform, continue_button);
};

struct MGotItemSlotView : VView {
    Ref<Image> item_image;
    Ref<Label> count_label;

    VIEW_FIELDS(MGotItemSlotView, item_image, count_label);
};

void MGotItemPanel::OpenGotItemPanel(std::vector<MProductItem> items, int textID) {
    if (items.empty()) return;
    V::UIModule().OpenPanel<MGotItemPanel>({.items = std::move(items), .textID = textID});
}

MGotItemPanel::MGotItemPanel() : MPanel("gotitem_panel", EFixDepthPanel::PopTips) {
    Needs({MTools::GetAtlasPath(EAtlas::item_icons)});
}

void MGotItemPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->continue_button, [this] { CloseSelf(); });
}

void MGotItemPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // The reward ends the wait, so the panel that blocks the screen is closed here.
    V::UIModule().ClosePanel<MDoingPanel>(true);

    const Args* given = args.Find<Args>();
    if (!given) Log::Error("{} was opened without items", prefabName());
    // The conditional makes a temporary, which the reference keeps alive until the end of Open.
    // Without arguments it holds no items and the usual caption.
    const auto& [items, textID] = given ? *given : Args();
    MV->description_label->SetText(VTools::GetLanguageText(textID));
    ShowItems(items);
}

void MGotItemPanel::ShowItems(const std::vector<MProductItem>& items) {
    // Slots hidden by an earlier, shorter list must be found again, hence the inactive ones are
    // included.
    const auto slots = MV->slots_recttransform->node().GetAllInChildren<MGotItemSlotView>(Search::IncludeInactive);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With 2 items and 5 slots, the first two show and the other three are hidden. Items
        // beyond the last slot are not shown.
        slots[i]->node().SetActive(i < items.size());
        if (i >= items.size()) continue;
        slots[i]->item_image->SetSprite(MTools::GetItemIcon(items[i].item));
        slots[i]->count_label->SetText("+" + MTools::FormatMoney(items[i].count));
    }
    // Comes after the loop, because the layout depends on which slots are active and how wide
    // their texts are.
    Layout::Rebuild(*MV->slots_recttransform);
}

}  // namespace Menagerie
