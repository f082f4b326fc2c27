#pragma once

#include <string_view>

#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Menagerie {

// Both need `EAtlas::task_item_icons` to be loaded.

void ShowTaskIcon(Image& image, std::string_view iconName);
void ShowTaskReward(Image& icon, Label& count, MProductItem reward);

}  // namespace Menagerie
