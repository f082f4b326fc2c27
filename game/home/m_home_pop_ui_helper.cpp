#include "game/home/m_home_pop_ui_helper.h"

#include "framework/ui/v_ui_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/m_home_panel.h"

namespace Menagerie::MHomePopUIHelper {

void OpenHomeAndCheckPopPanel() {
    if (!V::Module<MArchive>() || !V::Module<MOpenModule>()) return;

    V::UIModule().OpenPanel<MHomePanel>();
    M::FloatPanel().ChangeCurrency(true, true, true);
}

}  // namespace Menagerie::MHomePopUIHelper
