/*
 * Draws a debug window in immediate mode: every pass through DrawContent lays out the rows again
 * and acts on a click at the spot where its button is drawn. What has been typed is kept in the
 * panel's strings between passes. An item row reads the stock from the item module and hands back
 * only the difference to the wanted count.
 */
#include "game/home/debug/m_gm_panel.h"

#include <algorithm>
#include <climits>

#include "framework/ui/v_ui_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/account/m_account_login.h"
#include "game/services/segments/m_segment_module.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/host/debug_gui.h"

namespace Menagerie {
namespace {

// Shares of the screen's width.
constexpr float kLabelWidth = 0.2f;
constexpr float kFieldWidth = 0.3f;
constexpr float kButtonWidth = 0.1f;

constexpr std::pair<EItem, std::string_view> kItemDescriptions[] = {
    {EItem::GOLD, "GOLD"},
    {EItem::DOLLAR, "DOLLAR"},
    {EItem::HINT_FUN, "HINT_FUN"},
    {EItem::SHUFFLE_FUN, "SHUFFLE_FUN"},
    {EItem::FIREWORK_FUN, "FIREWORK_FUN"},
    {EItem::CLEAN_FUN, "CLEAN_FUN"},
    {EItem::TICKET, "TICKET"},
    {EItem::LEVEL, "LEVEL"},
    {EItem::SHOW_LEVEL, "SHOW_LEVEL"},
    {EItem::CURRENT_EXP, "CURRENT_EXP"},
    {EItem::GAMESTAGE, "GAMESTAGE"},
};

/// The controls of one row. True when its button is clicked.
bool DrawField(std::string_view label, std::string& text, std::string_view button, float indent = 0) {
    // The label gives up the width of the indent, so the fields of indented rows line up with
    // those of the others.
    DebugGui::Label(label, VDebugWindow::Width(kLabelWidth) - indent);
    DebugGui::TextField(text, VDebugWindow::Width(kFieldWidth));
    return DebugGui::Button(button, VDebugWindow::Width(kButtonWidth));
}

}  // namespace

void MGMPanel::Close(bool /*direct*/, bool /*gcAssetsMemoryWhenClosed*/) {
    VDebugWindow::Close(false, false);
    // Forgets the typed counts, so the next opening starts again from the real stock.
    _item2NumDict.clear();
}

void MGMPanel::DrawContent() {
    DebugGui::Toggle("查看所有物品库存", _showItemInfo);
    if (_showItemInfo) {
        for (const auto& [item, description] : kItemDescriptions) DrawItem(item, description);
    }

    DebugGui::Box(0, [this] {
        if (!DrawField("Facebook", _facebook_user_id, "Apply")) return;
        Log::Warning("计算FB存档结果,{}", MArchive::CloudFileName(MAccountLogin::FacebookPlatform, _facebook_user_id));
    });
    DebugGui::Box(0, [] {
        // Built anew on each pass, so typing into this field changes nothing.
        std::string segment = std::to_string(M::SegmentModule().GetPlayerSegmentConfigKey());
        DrawField("当前真正的用户分群", segment, "无效的");
    });
    if (DebugGui::Button("Close")) V::UIModule().ClosePanel(this);
    DebugGui::Box(0, [this] {
        if (DrawField("导入存档", _import_archive_str, "Import")) TryImportSave(_import_archive_str);
    });
}

void MGMPanel::DrawItem(EItem item, std::string_view description) {
    const int count = M::ItemModule().GetItemNum(item);
    // Filled from the stock on the first pass only; after that the typed text has to survive the
    // redraws.
    std::string& text = _item2NumDict.try_emplace(item, std::to_string(count)).first->second;

    DebugGui::Row(kIndent, [&] {
        if (!DrawField(description, text, "Apply", kIndent)) return;
        if (const std::optional<int> wanted = Text::ParseInt(text); wanted && *wanted >= 0) {
            // With a stock of 100 and a typed 250 the change is 150. The subtraction is done in 64
            // bits because a negative stock could push it past an int: 2147483647 wanted at a
            // stock of -1 gives 2147483648, which is capped at INT_MAX.
            const std::int64_t change = std::int64_t{*wanted} - count;
            M::ItemModule().ModifyItemNum(item, static_cast<int>(std::min<std::int64_t>(change, INT_MAX)));
        } else {
            // Text that is no number, or a negative one, gives way to the current count.
            text = std::to_string(count);
        }
    });
}

}  // namespace Menagerie
