/*
 * Small helpers for money text, asset paths, sprites, sound and positions. The sprite helpers
 * build on each other: an item's row gives the icon name, the atlas gives the path, and the loaded
 * atlas gives the sprite.
 */
#include "game/foundation/tools/m_tools.h"

#include <fmt/core.h>

#include "framework/assets/v_load_module.h"
#include "framework/audio/v_audio_module.h"
#include "framework/core/v.h"
#include "framework/core/v_define.h"
#include "framework/core/v_extends.h"
#include "framework/tables/common_tables.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/items/m_item_module.h"
#include "platform/nav/nav_mesh.h"

namespace Menagerie::MTools {

std::string FormatMoney(int money) {
    std::string text = std::to_string(money);
    const int firstDigit = money < 0 ? 1 : 0;
    // Works from the right, so earlier positions stay valid: 1234567 gets commas at 4 and 1. For
    // -123 the first position is 1, the first digit, so no comma follows the sign.
    for (int comma = static_cast<int>(text.size()) - 3; comma > firstDigit; comma -= 3) text.insert(comma, 1, ',');
    return text;
}

std::string GetAtlasPath(EAtlas atlas) {
    // The enum value is the index into the names, so both lists must keep the same order.
    const std::string name = EnumNames(atlas).at(static_cast<std::size_t>(atlas));
    return V::GetAtlasABPath(0, name + VDefine::SPRITE_ATLAS_SUFFIX);
}

std::string GetPanelPath(std::string_view templateName) {
    return fmt::format("{}{}.object", MDefine::PANEL_DIR, templateName);
}

std::string GetComponentPath(std::string_view templateName) {
    return fmt::format("{}{}.object", MDefine::COMPONENTS_DIR, templateName);
}

std::shared_ptr<Sprite> GetSprite(EAtlas atlas, std::string_view name) {
    const std::string path = GetAtlasPath(atlas);
    std::shared_ptr<Sprite> sprite = VExtends::GetSpriteOptimize(V::LoadModule().GetAsset<SpriteAtlas>(path), name);
    // Balances GetAsset above, whether or not a sprite was found.
    V::LoadModule().RetrieveAsset(path);
    return sprite;
}

std::shared_ptr<Sprite> GetItemIcon(EItem item) {
    const ItemRowData* row = MItemModule::RowOf(item);
    return row ? GetSprite(EAtlas::item_icons, row->icon) : nullptr;
}

void PlaySound(int audioID) {
    V::AudioModule().Play(audioID);
}

Vec3 SamplePosition(Vec3 pos) {
    return Navigation::SamplePosition(pos, 1).value_or(pos);
}

}  // namespace Menagerie::MTools
