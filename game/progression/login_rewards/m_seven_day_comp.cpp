/*
 * Reads what a login day gives and draws that day's card. The constructor compares the card's day
 * with today once, and that result steers the rest: whether the stamp is seen, whether the
 * animator runs and whether the highlight plays. RefreshState has to come before
 * ShowHighlightEffect, because it switches on the animator that the highlight plays on.
 */
#include "game/progression/login_rewards/m_seven_day_comp.h"

#include "framework/tables/building_tables.h"
#include "framework/tables/progression_tables.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/progression/rewards.h"
#include "platform/anim/animator.h"
#include "platform/ui/canvas.h"

namespace Menagerie {
namespace {

constexpr int kKeyOfDayZero = 10000;
constexpr int kDayText = 1000003;
/// From here up, today's card lies over its neighbours.
constexpr int kHighlightOrder = 20;

}  // namespace

struct MSevenDayCompView : VView {
    Ref<Animator> day_animator;
    Ref<Label> day_label;
    Ref<Image> reward_image;
    Ref<Label> reward_label;
    Ref<RectTransform> stamp_recttransform;
    Ref<Node> iconeffect_transform;
    Ref<Canvas> stamp_canvas;
    Ref<Canvas> dayimg_canvas;
    Ref<Canvas> day_canvas;

    VIEW_FIELDS(MSevenDayCompView, day_animator, day_label, reward_image, reward_label, stamp_recttransform,
                iconeffect_transform, stamp_canvas, dayimg_canvas, day_canvas);
};

// The length of the row's list tells the kind of reward: one number is a building's key, two are
// an item and its count. Day 3 is read from row 10003. A missing row gives an empty reward without
// a log entry, any other length gives one with it.
SevenDayReward SevenDayReward::Of(int day) {
    const Seven_days_loginRowData* row = V::RowData<Seven_days_loginRowData>(kKeyOfDayZero + day);
    if (!row) return {};
    if (row->rewards.size() == 1) return {.buildingKey = row->rewards.front()};
    if (row->rewards.size() == 2) return {.item = RewardOf(row->rewards)};

    Log::Error("Seven_days_login {} gives neither an item nor a building.", row->key);
    return {};
}

// The state is less for a day gone by, equal for today and greater for a day to come: day 2 seen
// on day 4 is less.
MSevenDayComp::MSevenDayComp(const Ref<Node>& card, int day, int today)
    : VUIComponent(card), MV(GetView<MSevenDayCompView>()), _index(day), _state(day <=> today) {}

void MSevenDayComp::RefreshState() {
    MV->iconeffect_transform->SetActive(false);
    // Today's card keeps its stamp although the reward is being given, since the highlight has yet
    // to play on it.
    MV->stamp_recttransform->node().SetActive(std::is_gteq(_state));
    MV->day_animator->SetEnabled(std::is_eq(_state));
    MV->day_label->SetText(VTools::GetLanguageText(kDayText, _index));
    ShowReward();
}

// An empty reward, or a building without a row, leaves picture and label as they were.
void MSevenDayComp::ShowReward() {
    const auto [item, buildingKey] = SevenDayReward::Of(_index);
    if (item) {
        MV->reward_image->SetSprite(MTools::GetItemIcon(item->item));
        MV->reward_label->SetText(MTools::FormatMoney(item->count));
    } else if (const BuildingRowData* building = buildingKey ? V::RowData<BuildingRowData>(*buildingKey) : nullptr) {
        // The template has its picture.
        MV->reward_label->SetText(VTools::GetLanguageText(building->name));
    }
}

void MSevenDayComp::ShowHighlightEffect() {
    if (std::is_neq(_state)) return;

    MV->day_animator->Play("stamp");
    // The three canvases get 20, 21 and 22, so the day's picture lies over the stamp and the day's
    // canvas over both.
    MV->stamp_canvas->SetSortingOrder(kHighlightOrder);
    MV->dayimg_canvas->SetSortingOrder(kHighlightOrder + 1);
    MV->day_canvas->SetSortingOrder(kHighlightOrder + 2);
}

void MSevenDayComp::HideEffect() {
    MV->day_animator->SetEnabled(false);
    MV->iconeffect_transform->SetActive(false);
}

}  // namespace Menagerie
