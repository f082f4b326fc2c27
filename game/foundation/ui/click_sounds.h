#pragma once

#include <vector>

#include "game/foundation/menagerie.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace Menagerie {

using ButtonList = std::vector<Ref<Button>>;
using ToggleList = std::vector<Ref<Toggle>>;

/// Makes every click and every change of value play the click sound, while the owner lives.
void AddClickSounds(const Owner& owner, const ButtonList& buttons, const ToggleList& toggles);

}  // namespace Menagerie
