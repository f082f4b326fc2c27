/*
 * Fills the icons and reward counts of the task rows and toasts from one shared atlas.
 */
#include "game/progression/task_panel/task_icons.h"

#include "framework/tables/common_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/tools/m_tools.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Menagerie {

void ShowTaskIcon(Image& image, std::string_view iconName) {
    image.SetSprite(MTools::GetSprite(EAtlas::task_item_icons, iconName));
}

void ShowTaskReward(Image& icon, Label& count, MProductItem reward) {
    // An item without a table row leaves the old icon in place, but its count is still set.
    if (const ItemRowData* item = MItemModule::RowOf(reward.item)) ShowTaskIcon(icon, item->icon);
    count.SetText(MTools::FormatMoney(reward.count));
}

}  // namespace Menagerie
