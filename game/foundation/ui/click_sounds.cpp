/*
 * Subscribes one shared handler to both kinds of control.
 */
#include "game/foundation/ui/click_sounds.h"

#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/tools/m_tools.h"

namespace Menagerie {

void AddClickSounds(const Owner& owner, const ButtonList& buttons, const ToggleList& toggles) {
    // Takes any arguments and ignores them, because clicks and value changes may pass different
    // ones.
    const auto click = [](auto...) { MTools::PlaySound(CAudioID::UIBtnClick); };
    for (const Ref<Button>& button : buttons) button->onClick.Subscribe(owner, click);
    for (const Ref<Toggle>& toggle : toggles) toggle->onValueChanged.Subscribe(owner, click);
}

}  // namespace Menagerie
