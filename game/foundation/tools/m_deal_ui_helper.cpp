/*
 * Sets up booster buttons from two sources: the item module's count decides which button shows,
 * and the item's table row names the icon.
 */
#include "game/foundation/tools/m_deal_ui_helper.h"

#include "framework/tables/common_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/tools/m_tools.h"

namespace Menagerie::MDealUIHelper {

void SetButtonState(Button& useButton, Button& moneyButton, EItem item) {
    const bool isInStock = M::ItemModule().GetItemNum(item) > 0;
    // Exactly one of the two is active after this, so they can share a place.
    useButton.node().SetActive(isInStock);
    moneyButton.node().SetActive(!isInStock);
}

std::string Eprop2Name(EItem item) {
    const ItemRowData* row = MItemModule::RowOf(item);
    return row ? row->icon : "";
}

void SetImageState(Image& useImage, Image& moneyImage, Image& videoImage, EItem item) {
    // Looked up once, so the three images share one sprite.
    const std::shared_ptr<Sprite> icon = MTools::GetSprite(EAtlas::item_icons, Eprop2Name(item));
    for (Image* image : {&useImage, &moneyImage, &videoImage}) image->SetSprite(icon);
}

}  // namespace Menagerie::MDealUIHelper
