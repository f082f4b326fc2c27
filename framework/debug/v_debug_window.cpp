/*
 * Gives debug panels a screen area to draw in and switches the debug GUI on while they are open.
 * Open saves the show_gui setting in _preShowOnGUI and Close restores it, so that optional also
 * marks the window as open. DoOnGUI draws only while it is set.
 */
#include "framework/debug/v_debug_window.h"

#include "framework/core/v.h"
#include "framework/core/v_config.h"
#include "framework/save/v_archive_module.h"
#include "platform/host/debug_gui.h"
#include "platform/host/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Trelix {
namespace {

/// The share of the screen that stays free on each side.
constexpr float kMargin = 0.1f;

}  // namespace

bool VDebugWindow::IsToggledBy(Key key) {
    return Input::WasKeyPressed(key) && V::GameConfig().show_gui;
}

float VDebugWindow::Width(float share) {
    return Screen::size().x * share;
}

void VDebugWindow::DoStart() {
    VPanel::DoStart();

    // The debug GUI takes no taps away from the game, so a clear image beneath the window does.
    const Ref<Node> blocker = Node::Create("blocker");
    blocker->SetLayer(gameobject()->layer());
    blocker->SetParent(gameobject());
    const Ref<RectTransform> area = blocker->Add<RectTransform>();
    area->FillParent();
    // The anchors cover the same part of the screen as the rectangle computed in Open.
    area->SetAnchors(Vec2(kMargin), Vec2(1 - kMargin));
    blocker->Add<Image>()->SetColor({0, 0, 0, 0});
}

void VDebugWindow::Open(bool direct, const VArgs& args) {
    VPanel::Open(direct, args);
    _preShowOnGUI = std::exchange(V::GameConfig().show_gui, true);
    if (_scrollViewRect) return;

    // On a 1000 by 500 screen the corner is (100, 50) and the size 800 by 400.
    const Vec2 corner = Screen::size() * kMargin;
    const Vec2 size = Screen::size() - 2.0f * corner;
    _scrollViewRect = Rect{corner.x, corner.y, size.x, size.y};
}

void VDebugWindow::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    VPanel::Close(direct, gcAssetsMemoryWhenClosed);
    if (_preShowOnGUI) V::GameConfig().show_gui = *_preShowOnGUI;
    _preShowOnGUI.reset();
}

void VDebugWindow::DoOnGUI() {
    VPanel::DoOnGUI();
    // Open sets the rectangle along with _preShowOnGUI, so it can be dereferenced here.
    if (_preShowOnGUI) DebugGui::Area(*_scrollViewRect, title(), [this] { DrawContent(); });
}

std::optional<std::string> VDebugWindow::TryImportSave(const std::string& json) {
    try {
        // Throws for text that cannot be used, before ReplaceWith has touched the current save.
        V::ArchiveModule().CheckReplacement(json);
    } catch (const std::exception& error) {
        return error.what();
    }
    V::ArchiveModule().ReplaceWith(json);
    return std::nullopt;
}

}  // namespace Trelix
