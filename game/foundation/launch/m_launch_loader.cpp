/*
 * Extends the framework's launch loading with four of the game's own panels. The base class queues
 * its assets first, then each panel is asked to pre-load itself.
 */
#include "game/foundation/launch/m_launch_loader.h"

#include "framework/core/v.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"

namespace Menagerie {

void MLaunchLoader::LoadOtherAssets() {
    VLaunchLoader::LoadOtherAssets();
    V::Panel<MFloatPanel>()->PreLoad();
    V::Panel<MGuidePanel>()->PreLoad();
    V::Panel<MSceneToolsPanel>()->PreLoad();
    V::Panel<MMsgPanel>()->PreLoad();
}

}  // namespace Menagerie
