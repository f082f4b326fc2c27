#pragma once

#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

/// For the booster buttons.
namespace Menagerie::MDealUIHelper {

/// Shows the first button while the player holds the item, and else the second.
void SetButtonState(Button& useButton, Button& moneyButton, EItem item);
/// The name of the item's icon; empty for one without a row.
std::string Eprop2Name(EItem item);
/// Gives all three the item's icon.
void SetImageState(Image& useImage, Image& moneyImage, Image& videoImage, EItem item);

}  // namespace Menagerie::MDealUIHelper
