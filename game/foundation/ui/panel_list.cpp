/*
 * Lists the game's panels for the UI module, which calls this once from Initialize. Each call
 * makes one panel, hands it to AddLogic and notes how the back key and the way home treat it.
 * Without arguments a panel stops the back key and counts as AtHome. The headers are needed
 * because making a panel takes its whole class.
 */
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_common_box_panel.h"
#include "game/foundation/dialogs/m_common_dialog_box_panel.h"
#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/dialogs/m_got_item_panel.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/foundation/dialogs/m_quite_game_tips_panel.h"
#include "game/foundation/launch/m_first_loading_panel.h"
#include "game/foundation/launch/m_other_loading_panel.h"
#include "game/foundation/transition/m_transition_panel.h"
#include "game/foundation/ui/m_ui_module.h"
#include "game/home/account/m_archive_comparison_panel.h"
#include "game/home/account/m_fb_login_panel.h"
#include "game/home/debug/m_gm_panel.h"
#include "game/home/m_home_panel.h"
#include "game/home/options/m_language_panel.h"
#include "game/home/options/m_option_panel.h"
#include "game/mahjong/ui/m_dead_game_panel.h"
#include "game/mahjong/ui/m_enter_game_panel.h"
#include "game/mahjong/ui/m_gaming_panel.h"
#include "game/mahjong/ui/m_real_fail_panel.h"
#include "game/mahjong/ui/m_upgrade_prop_help_panel.h"
#include "game/mahjong/ui/m_victory_panel.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/progression/login_rewards/m_daily_reward_panel.h"
#include "game/progression/login_rewards/m_seven_day_panel.h"
#include "game/progression/task_panel/m_game_task_panel.h"
#include "game/shop/bank/m_bank_panel.h"
#include "game/shop/piggy/m_deposit_box_panel.h"
#include "game/shop/piggy/m_depositbox_help_panel.h"
#include "game/shop/prompts/m_out_app_panel.h"
#include "game/shop/prompts/m_pop_rate_panel.h"
#include "game/shop/prompts/m_request_coin_panel.h"
#include "game/shop/prompts/m_turntable_panel.h"
#include "game/shop/sales/ui/m_sale_pack_panel.h"
#include "game/zoo/buildings/catalogue/m_building_panel.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"
#include "game/zoo/buildings/design_house/popups/m_pop_add_work_shop_panel.h"
#include "game/zoo/buildings/design_house/popups/m_pop_buy_design_slot_panel.h"
#include "game/zoo/buildings/design_house/popups/m_pop_cancel_work_shop_panel.h"
#include "game/zoo/buildings/design_house/popups/m_pop_design_house_effect_panel.h"
#include "game/zoo/buildings/design_house/popups/m_pop_research_fast_panel.h"
#include "game/zoo/buildings/dialogs/m_buy_building_panel.h"
#include "game/zoo/buildings/dialogs/m_level_up_panel.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"
#include "game/zoo/ui/m_day_and_night_panel.h"
#include "game/zoo/ui/m_open_zoo_panel.h"

namespace Menagerie {

void MUIModule::AddGamePanels() {
    AddPanel<MFirstLoadingPanel>();
    AddPanel<MOtherLoadingPanel>();
    // PassesBy makes PressBack look past a panel: with this one over MHomePanel, the key is meant
    // for MHomePanel.
    AddPanel<MGMPanel>(BackKey::PassesBy);
    AddPanel<MMsgPanel>(BackKey::PassesBy);
    AddPanel<MSceneToolsPanel>(BackKey::PassesBy);
    AddPanel<MFloatPanel>(BackKey::PassesBy);
    // Not marked PassesBy, since PressBack itself leaves the guide out while IsNormalGuiding is
    // false. Marking it here would leave it out during normal guiding too. PressBack also uses the
    // panel without a test, so it has to stay registered.
    AddPanel<MGuidePanel>();
    AddPanel<MHomePanel>();
    AddPanel<MDayAndNightPanel>();
    // The overload that takes only PlayerIs keeps BackKey::Stops, so such a panel still hears the
    // back key.
    AddPanel<MEnterGamePanel>(PlayerIs::Elsewhere);
    AddPanel<MGamingPanel>();
    AddPanel<MVictoryPanel>();
    AddPanel<MOptionPanel>(PlayerIs::Elsewhere);
    AddPanel<MLanguagePanel>(PlayerIs::Elsewhere);
    AddPanel<MOpenZooPanel>();
    AddPanel<MBuildingPanel>(PlayerIs::Elsewhere);
    AddPanel<MTurntablePanel>();
    AddPanel<MBankPanel>(PlayerIs::Elsewhere);
    AddPanel<MRequestCoinPanel>();
    AddPanel<MCommonBoxPanel>();
    AddPanel<MQuiteGameTipsPanel>();
    // The item handler in Initialize opens this panel, and it subscribes only after this list has
    // run.
    AddPanel<MLevelUpPanel>();
    // Its place here does not decide what it covers: its constructor asks for the fixed depth
    // Loading.
    AddPanel<MTransitionPanel>();
    AddPanel<MRealFailPanel>();
    AddPanel<MGotItemPanel>();
    AddPanel<MArchiveComparisonPanel>();
    AddPanel<MDoingPanel>();
    AddPanel<MSalePackPanel>();
    AddPanel<MDepositBoxPanel>();
    // Marked on its own account: MDepositBoxPanel alone does not make IsAnyPanelElsewhere true,
    // but this help panel does.
    AddPanel<MDepositboxHelpPanel>(PlayerIs::Elsewhere);
    AddPanel<MUpgradePropHelpPanel>(PlayerIs::Elsewhere);
    AddPanel<MDeadGamePanel>();
    AddPanel<MSevenDayPanel>(PlayerIs::Elsewhere);
    AddPanel<MOutAppPanel>();
    AddPanel<MPopRatePanel>();
    // None of the headers above is named after this class; it comes in through one of them.
    AddPanel<MPopSelectablePanel>();
    AddPanel<MFBLoginPanel>(PlayerIs::Elsewhere);
    AddPanel<MBuyBuildingPanel>();
    // The design house's pop-ups below stay AtHome. While this panel is open beneath one,
    // IsAnyPanelElsewhere is true already.
    AddPanel<MDesignHousePanel>(PlayerIs::Elsewhere);
    AddPanel<MPopAddWorkShopPanel>();
    AddPanel<MPopCancelWorkShopPanel>();
    AddPanel<MPopBuyDesignSlotPanel>();
    AddPanel<MPopResearchFastPanel>();
    AddPanel<MPopDesignHouseEffectPanel>();
    AddPanel<MCommonDialogBoxPanel>();
    AddPanel<MDailyRewardPanel>(PlayerIs::Elsewhere);
    AddPanel<MGameTaskPanel>(PlayerIs::Elsewhere);
}

}  // namespace Menagerie
