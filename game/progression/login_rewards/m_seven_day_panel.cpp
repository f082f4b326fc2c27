/*
 * Runs one visit to the login week, from the check whether a day is due to the daily gift or the
 * home screen. Open settles preLoginDay and _reward, credits the reward and moves the saved day
 * on; the later steps work from those two fields and not from the save. The close button, the back
 * key and a watched video all lead to OnClickClose, which shows the flight and leaves through
 * RealClose. A video credits the item a second time before it gets there.
 */
#include "game/progression/login_rewards/m_seven_day_panel.h"

#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/m_home_panel.h"
#include "game/progression/login_rewards/m_daily_reward_panel.h"
#include "game/progression/rewards.h"
#include "game/services/ads/m_show_ad_module.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/anim/animator.h"
#include "platform/ui/coordinates.h"

namespace Menagerie {
namespace {

// From the closing of the panel to the home screen, which waits for the reward's flight.
constexpr float kSecondsAfterBuilding = 0.3f;
constexpr float kSecondsAfterItem = 2;
constexpr float kSecondsAfterDollars = 1;

// A dollar reward keeps the panel open; counted from the closing tap.
constexpr float kSecondsUntilBanknotes = 1;
// With the second that follows the closing, a dollar reward reaches the home screen about 2 + 1 =
// 3 seconds after the tap, unless a daily gift comes between.
constexpr float kSecondsUntilClose = 2;

/// Into the catalogue's stock.
void GrantBuilding(int buildingKey) {
    MBussinessScene* zoo = MBussinessScene::Current();
    if (!zoo) return Log::Error("当前场景不是 MBussinessScene ");

    const std::shared_ptr<MBuildingData> building = zoo->sceneData().CreatBuildingData(buildingKey);
    // UIBuy follows only when DataBuy has returned true.
    if (building && building->DataBuy()) building->UIBuy();
}

}  // namespace

struct MSevendayPanelView : VView {
    std::vector<Ref<Animator>> _dayList;  ///< The cards, from the first day on.
    Ref<Button> video_button;
    Ref<Button> close_button;

    VIEW_FIELDS(MSevendayPanelView, _dayList, video_button, close_button);
};

bool MSevenDayPanel::OpenIfDue() {
    if (!M::OpenModule().HasFunction(EFunction::SevenDayLogin) || !M::Archive().IsNeed2PopSevenDayPanel()) return false;

    M::FloatPanel().ChangeCurrency(false, false, false);
    V::UIModule().OpenPanel<MSevenDayPanel>();
    return true;
}

MSevenDayPanel::MSevenDayPanel() : MPanel("sevenday_panel") {
    Needs({MTools::GetAtlasPath(EAtlas::item_icons)});
}

void MSevenDayPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
    OnClick(MV->video_button, [this] { WatchADToGetDoubleReward(); });
}

void MSevenDayPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    m_IsDouble = false;
    m_IsClosing = false;
    // The saved number may be negative, and its size alone names the day: 3 and -3 both reward day
    // 3, and 4 is saved.
    preLoginDay = std::abs(M::Archive().sevendayLogin());
    _reward = SevenDayReward::Of(preLoginDay);

    RealRewardAction();
    M::Archive().SetSevendayLogin(preLoginDay + 1);

    // A video repeats an item, so a day that gives a building offers none.
    MV->video_button->node().SetActive(_reward.item.has_value());
    ShowDays();
}

void MSevenDayPanel::RealRewardAction() {
    if (_reward.buildingKey) GrantBuilding(*_reward.buildingKey);
    if (!_reward.item) return;
    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(_reward.item->item, _reward.item->count,
                                                               EResourcePointKey::seven_days_login, preLoginDay);
}

void MSevenDayPanel::ShowDays() {
    int day = 1;
    for (const Ref<Animator>& card : MV->_dayList) {
        // The cards carry no day of their own: their order in the view's list makes the first one
        // day 1.
        const auto comp = MakeChild<MSevenDayComp>(card->node(), day++, preLoginDay);
        comp->RefreshState();
        comp->ShowHighlightEffect();
        _sevenDayCompList.push_back(comp);
    }
}

void MSevenDayPanel::WatchADToGetDoubleReward() {
    // Once closing has begun, the amount to be shown is settled, so a video may no longer change
    // it.
    if (!m_IsClosing && MShowADModule::CheckHasVideoInShowState()) M::ShowADModule().ShowVideoBehindOverlay(*this);
}

void MSevenDayPanel::OnAdUseSuccessed() {
    M::ShowADModule().AddPlayVideoADCount(VideoADKey());
    // The exchange lets the second helping through once per opening, however often success is
    // reported. The flag must be set before OnClickClose below, which reads it to double the
    // amount shown.
    if (_reward.item && !std::exchange(m_IsDouble, true)) {
        M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(
            _reward.item->item, _reward.item->count, EResourcePointKey::reward_video, static_cast<int>(VideoADKey()));
    }
    V::UIModule().ClosePanel<MDoingPanel>();
    MV->video_button->node().SetActive(false);
    OnClickClose();
}

// The panel stays open with its video button, so the player may try again or close it.
void MSevenDayPanel::OnAdUseFail() {
    V::UIModule().ClosePanel<MDoingPanel>();
}

void MSevenDayPanel::OnClickClose() {
    // Several ways lead here, and a dollar reward keeps the panel open for two more seconds; the
    // flag makes sure that one flight and one closing come of it.
    if (std::exchange(m_IsClosing, true)) return;
    if (!_reward.item) return RealClose(kSecondsAfterBuilding);

    // This amount is for show, as all of it has been credited by now. With 1000 dollars before and
    // a reward of 200 doubled to 400, GetDollar gives 1400 and the counter starts again from 1000.
    const MProductItem shown{_reward.item->item, _reward.item->count * (m_IsDouble ? 2 : 1)};
    if (shown.item != EItem::DOLLAR) {
        FlyReward(ScreenPointOfToday(), shown);
        return RealClose(kSecondsAfterItem);
    }

    // The counter comes in with what the player had, and the banknotes bring it up.
    M::FloatPanel().ChangeCurrency(true, false, false, M::ItemModule().GetDollar() - shown.count);
    Delay(*this, kSecondsUntilBanknotes, [this, shown] { FlyReward(ScreenPointOfToday(), shown); });
    Delay(*this, kSecondsUntilClose, [this] { RealClose(kSecondsAfterDollars); });
}

void MSevenDayPanel::RealClose(float secondsUntilHome) {
    for (const auto& card : std::exchange(_sevenDayCompList, {})) {
        card->HideEffect();
        RemoveFromDirveList(card, true);
    }
    CloseSelf();
    // The daily panel goes home by itself after its closing tap, so the way home is taken here
    // only when it does not open.
    if (!MDailyRewardPanel::OpenIfDue()) Delay(*this, secondsUntilHome, [] { MHomePanel::ReturnHome(); });
}

// Days count from 1 and the list from 0. A day beyond the cards, such as day 8 with seven of them,
// falls back on the panel's own place.
Vec2 MSevenDayPanel::ScreenPointOfToday() const {
    const bool hasCard = preLoginDay >= 1 && preLoginDay <= std::ssize(MV->_dayList);
    return ScreenPointOf(hasCard ? MV->_dayList[preLoginDay - 1]->node() : *gameobject());
}

}  // namespace Menagerie
