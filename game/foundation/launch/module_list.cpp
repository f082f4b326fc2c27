/*
 * Fills the entry's module list with the game's own modules. Each is made and handed over in one
 * step with no reference kept here, so later code reaches it through the framework. The social
 * module is the exception: it stays in a local because it needs one more call after it has been
 * added.
 */
#include "game/foundation/events/m_event_module.h"
#include "game/foundation/events/m_heart_beat_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/launch/m_entry.h"
#include "game/foundation/launch/m_launch_loader.h"
#include "game/foundation/ui/m_ui_module.h"
#include "game/home/account/m_fb_module.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "game/progression/achievements/m_achievement_module.h"
#include "game/progression/daily_tasks/m_daily_task_module.h"
#include "game/progression/guide/m_guide_module.h"
#include "game/progression/notifications/m_notification_module.h"
#include "game/services/ads/m_show_ad_module.h"
#include "game/services/analytics/m_analysis_module.h"
#include "game/services/segments/m_segment_module.h"
#include "game/services/statistics/m_statistics_module.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/store/m_game_iap.h"
#include "game/zoo/buildings/design_house/m_design_house_module.h"

namespace Menagerie {

// This is the order of initialisation, start, every frame's passes and pause. A subclass of a framework module takes
// that one's place instead.
void MEntry::AddGameModules() {
    // The store is fixed here, at construction, so a build for another store has to change this
    // argument.
    AddModule(Make<MGameIAP>(AppStore::GooglePlay));
    AddModule(Make<MItemModule>());
    AddModule(Make<MOpenModule>());
    AddModule(Make<MAchievementModule>());
    AddModule(Make<MUIModule>());
    // This module makes its own MLaunchLoader, so the loader needs no line in this list.
    AddModule(Make<MSceneLoadModule>());
    AddModule(Make<MahjPlayGameLogic::MGLogicAssetModule>());
    AddModule(Make<MGuideModule>());
    AddModule(Make<MSegmentModule>());
    AddModule(Make<MAnalysisModule>());
    AddModule(Make<MStatisticsModule>());
    AddModule(Make<MDepositBoxModule>());
    AddModule(Make<MSalePackModule>());
    AddModule(Make<MShowADModule>());
    AddModule(Make<MEventModule>());
    AddModule(Make<MHeartBeatModule>());
    AddModule(Make<MDesignHouseModule>());
    AddModule(Make<MDailyTaskModule>());
    AddModule(Make<MNotificationModule>());

    const auto social = Make<MFBModule>();
    AddModule(social);
    // Runs at once, during registration, when the modules above have already been added. It must
    // follow AddModule, which takes the module first.
    social->Init();
}

}  // namespace Menagerie
