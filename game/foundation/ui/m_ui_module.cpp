/*
 * Registers the game's panels at the start and then, each frame, serves the debug panel's toggle
 * and the back key. AddPanel fills two lists of plain pointers beside the registration: one names
 * panels that the back key overlooks, the other those that IsAnyPanelElsewhere looks for.
 */
#include "game/foundation/ui/m_ui_module.h"

#include <algorithm>

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/ui/i_android_back_pressable.h"
#include "game/home/debug/m_gm_panel.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/zoo/buildings/dialogs/m_level_up_panel.h"
#include "platform/core/time.h"
#include "platform/host/input.h"

namespace Menagerie {
namespace {

constexpr float kBackKeyLockSeconds = 0.5f;

}  // namespace

void MUIModule::Initialize() {
    VUIModule::Initialize();
    AddGamePanels();
    SetEnableUI(false);
    M::ItemModule().onItemChange.Subscribe(*this, [this](EItem item, int, int) {
        if (item == EItem::LEVEL) OpenPanel<MLevelUpPanel>();
    });
}

void MUIModule::DoUpdate() {
    VUIModule::DoUpdate();
    if (VDebugWindow::IsToggledBy(MGMPanel::toggleKeyCode)) TogglePanel<MGMPanel>();

    if (_resetTime > 0) _resetTime -= Time::unscaledDeltaTime();
    // A press during the lock is dropped, not kept for later. The lock runs on unscaled time, so a
    // paused game does not prolong it.
    if (_resetTime <= 0 && Input::WasKeyPressed(Key::Escape)) PressBack();
}

bool MUIModule::IsAnyPanelElsewhere() const {
    return std::ranges::any_of(_elsewherePanelList, [this](const VPanel* panel) { return IsPanelWillOpened(panel); });
}

void MUIModule::PressBack() {
    // A copy, because the guide is left out for this press only, depending on its state now.
    VPanelList excluded = _excludePressBackPanelList;
    if (auto* guide = GetPanel<MGuidePanel>(); !guide->IsNormalGuiding()) excluded.push_back(guide);

    VPanel* top = GetTopPanel(excluded);
    // With no panel on top the cast gives null, so the test below returns before it touches top.
    auto* receiver = dynamic_cast<IAndroidBackPressable*>(top);
    // The back key acts on the panel on top by the rule of taps.
    if (!receiver || !top->isOpened() || top->isDestroyed() || !top->takesTaps()) return;

    // Set only for a press that gets through; a refused one starts no lock.
    _resetTime = kBackKeyLockSeconds;
    receiver->OnPressBack();
}

}  // namespace Menagerie
