/*
 * Picks the one thing that greets the player on the way home. OpenHomeAndCheckPopPanel goes
 * through the checks in a fixed order and stops at the first that opens something. A check tests
 * its conditions against the save and the unlocked features, and pop-ups that must lie over home
 * go through OverHome. If none is due, home opens by itself, and unclaimed daily task rewards are
 * paid on top of it.
 */
#include "game/home/m_home_pop_ui_helper.h"

#include <algorithm>

#include "framework/tables/shop_tables.h"
#include "framework/tables/table_rows.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/dialogs/m_got_item_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/account/m_fb_login_panel.h"
#include "game/home/m_home_panel.h"
#include "game/progression/daily_tasks/m_daily_task_save_data.h"
#include "game/progression/login_rewards/m_daily_reward_panel.h"
#include "game/progression/login_rewards/m_seven_day_panel.h"
#include "game/shop/bank/m_bank_panel.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/prompts/m_pop_rate_panel.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/sales/ui/m_sale_pack_panel.h"
#include "game/zoo/buildings/m_building_data.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"

namespace Menagerie::MHomePopUIHelper {
namespace {

constexpr int kLostRewardsText = 200422;

/// Runs `popUp` once the home screen is there to lie under it; not if the player has left it by then, which the home
/// screen's closing tells by calling back before its time.
void OverHome(std::function<void()> popUp) {
    VUIModule& ui = V::UIModule();
    if (ui.IsPanelInStack(V::Panel<MHomePanel>())) return popUp();

    // The pop-up is copied into the callback, because home may finish opening after this function
    // has returned.
    MHomePanel::OpenWithCurrencyBar({ui, [&ui, popUp](MHomePanel& home) {
                                         if (ui.IsPanelInStack(&home)) popUp();
                                     }});
}

// Each check is true when it has opened something.

/// The design house builds itself as soon as it is unlocked.
bool CheckPopDesignHouse() {
    MBussinessScene* zoo = MBussinessScene::Current();
    if (!zoo || !M::OpenModule().HasFunction(EFunction::DesignHouse)) return false;
    MBuildingModel* house = zoo->GetBuildingModel(MDefine::DesignHouseBuildingKey);
    // Only level 0 counts as not yet built. Once the house has a level, this check lets the later
    // ones have their turn.
    if (!house || house->data()->dataLevel() != 0) return false;

    // Handed over for both callbacks of the upgrade, so the player gets home whichever of them
    // runs. The level strip is hidden last, after home has set up its bar.
    const auto goHome = [] {
        MHomePanel::OpenWithCurrencyBar();
        M::FloatPanel().ChangeLvTitle(false, false);
    };
    zoo->UpgradeBuilding(*house, /*isLockOperate=*/true, {*zoo, [goHome](MBuildingModel&) { goHome(); }},
                         {*zoo, goHome});
    return true;
}

bool CheckPopFBLogin() {
    MArchive& save = M::Archive();
    if (!M::OpenModule().HasFunction(EFunction::FBPop) || save.fbLoginpanelPoped() || save.isBound()) return false;

    MFBLoginPanel::OpenInsteadOfHome("auto");
    // Recorded as soon as the panel is shown, whatever the player does with it, so it offers
    // itself only once.
    save.SetFbLoginpanelPoped(true);
    return true;
}

bool CheckPopPack() {
    const std::optional<int> key = M::SalePackModule().TryPopSalePack();
    if (key) OverHome([key] { MSalePackPanel::PopSalePackUIByKey(key); });
    // Asks whether there is a key, not what it is, so a key of 0 would count as well.
    return key.has_value();
}

bool CheckPopDepositBox() {
    if (!M::DepositBoxModule().IsFull() || M::Archive().GetDespositPopState()) return false;

    // Noted before the bank opens, so the next way home with a full box does not lead here again
    // while the note stands.
    M::Archive().SetDespositPoped();
    // The bank is a screen of its own and brings the home screen back when it closes.
    V::UIModule().ClosePanel<MHomePanel>();
    MBankPanel::OpenThenReturnHome(EBankToggle::safebox);
    return true;
}

bool CheckPopRate() {
    if (MPopRatePanel::isPoped() || !M::OpenModule().HasFunction(EFunction::PopRateGP)) return false;
    const int section = M::Archive().PopRateSection();
    if (section < 0 || M::Archive().isPopedRateInGpRecommond()) return false;

    const auto rules = V::Rows<Rate_rulesRowData>();
    // The section is the number of the ask. Section 2 looks for the row whose show_progress is 2
    // and tests its param; once shown, the section becomes 3. When no row matches any more, the
    // asking ends.
    const auto rule = std::ranges::find(rules, section, &Rate_rulesRowData::show_progress);
    if (rule == rules.end() || !MAreaPopRateStrategy().CheckIsOk(rule->param)) return false;

    OverHome([section] {
        V::UIModule().OpenPanel<MPopRatePanel>();
        // Moved on only when the panel really opens; if the player leaves before home is there,
        // the same section is tried again next time.
        M::Archive().SetPopRateSection(section + 1);
    });
    return true;
}

/// Pays for the tasks that were finished on an earlier day and never claimed.
void CheckPopLostDailyTaskReward() {
    MDailyTaskSaveData& record = M::Archive().DailyTaskSaveData();
    // The item panel shows the result below, so it must not be busy with something else.
    if (!V::Panel<MGotItemPanel>()->isClosed() || !record.HasLostDailyTaskReward()) return;
    const DailytaskSheetData* sheet = V::SheetData<DailytaskSheetData>();
    // Leaves the record untouched, so the rewards can still be paid on a later visit.
    if (!sheet) return;

    const OrderedMap<int, MProductItem> rewards = record.GetLostDailyTaskReward(*sheet);
    // The rewards have been copied out by now. Clearing the record keeps the next visit from
    // paying them again.
    record.CleanLostDailyTaskReward();

    // Each task is paid and logged under its own row, but the panel shows one entry per item:
    // tasks worth 50 and 30 of the same item appear as 80.
    OrderedMap<EItem, MProductItem> sums;
    for (const auto& [rowKey, reward] : rewards) {
        M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(reward.item, reward.count,
                                                                   EResourcePointKey::daily_task, rowKey);
        sums[reward.item] = {reward.item, sums.ValueOr(reward.item).count + reward.count};
    }
    MGotItemPanel::OpenGotItemPanel(sums.values(), kLostRewardsText);
    M::FloatPanel().UpdateCurrency(EItem::DOLLAR);
}

}  // namespace

void OpenHomeAndCheckPopPanel() {
    // The checks use the save and the unlocked features without asking whether they exist. If
    // either module is absent, nothing opens, not even home.
    if (!V::Module<MArchive>() || !V::Module<MOpenModule>()) return;

    if (CheckPopDesignHouse()) return;
    if (MSevenDayPanel::OpenIfDue()) return;
    if (MDailyRewardPanel::OpenIfDue()) return;
    if (CheckPopFBLogin()) return;
    if (CheckPopPack()) return;
    if (CheckPopDepositBox()) return;
    if (CheckPopRate()) return;

    MHomePanel::OpenWithCurrencyBar();
    CheckPopLostDailyTaskReward();
}

}  // namespace Menagerie::MHomePopUIHelper
