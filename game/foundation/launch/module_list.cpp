#include "game/foundation/events/m_event_module.h"
#include "game/foundation/events/m_heart_beat_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/launch/m_entry.h"
#include "game/foundation/launch/m_launch_loader.h"
#include "game/foundation/ui/m_ui_module.h"

namespace Menagerie {

// This is the order of initialisation, start, every frame's passes and pause. A subclass of a framework module takes
// that one's place instead.
void MEntry::AddGameModules() {
    // MGameIAP

    AddModule(Make<MItemModule>());
    AddModule(Make<MOpenModule>());

    // MAchievementModule

    AddModule(Make<MUIModule>());
    AddModule(Make<MSceneLoadModule>());

    // MGLogicAssetModule

    // MGuideModule

    // MSegmentModule

    // MAnalysisModule

    // MStatisticsModule

    // MDepositBoxModule

    // MSalePackModule

    // MShowADModule

    AddModule(Make<MEventModule>());
    AddModule(Make<MHeartBeatModule>());

    // MDesignHouseModule

    // MDailyTaskModule

    // MNotificationModule

    // MFBModule
}

}  // namespace Menagerie
