#pragma once

#include <map>

#include "framework/debug/v_debug_window.h"
#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// The game's debug window: item counts, an account's cloud file name, the player's segment, and the import of a save.
class MGMPanel final : public VDebugWindow {
public:
    static constexpr Key toggleKeyCode = Key::F1;

    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;

private:
    std::string title() const override { return "GM面板"; }
    void DrawContent() override;

    void DrawItem(EItem item, std::string_view description);

    bool _showItemInfo = true;
    std::map<EItem, std::string> _item2NumDict;
    std::string _facebook_user_id;
    std::string _import_archive_str;
};

}  // namespace Menagerie
