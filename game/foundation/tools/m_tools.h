#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"
#include "platform/core/math.h"

namespace Platform {
class Sprite;
}

namespace Menagerie {

/// The sprite atlases that code takes sprites from by name.
enum class EAtlas {
    scene_element,
    building_icons,
    achievement_icons,
    item_icons,
    egpanel_anim,
    designhouse_icons,
    task_item_icons,
    building_task_icon,
};

constexpr auto EnumNames(EAtlas) {
    return std::array{"scene_element", "building_icons",    "achievement_icons", "item_icons",
                      "egpanel_anim",  "designhouse_icons", "task_item_icons",   "building_task_icon"};
}

namespace MTools {

/// With commas between the thousands, in every language.
std::string FormatMoney(int money);

// Short asset paths. Names have no folder and no extension.
std::string GetAtlasPath(EAtlas atlas);
std::string GetPanelPath(std::string_view templateName);
std::string GetComponentPath(std::string_view templateName);

/// Null when the atlas is not loaded (see `MBaseUIPanel::Needs`) or lacks it. There is nothing to hand back.
std::shared_ptr<Sprite> GetSprite(EAtlas atlas, std::string_view name);
/// The item's `icon` from `EAtlas::item_icons`, likewise.
std::shared_ptr<Sprite> GetItemIcon(EItem item);

/// Plays a `CAudioID`.
void PlaySound(int audioID);

/// The nearest point of the navigation mesh within one unit, or else `pos` itself.
Vec3 SamplePosition(Vec3 pos);

}  // namespace MTools
}  // namespace Menagerie
