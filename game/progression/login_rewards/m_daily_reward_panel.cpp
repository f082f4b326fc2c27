/*
 * Shows a day's gift that is already the player's by the time it can be seen. OpenIfDue takes the
 * gift from the save and passes it as the panel's argument; Open credits it and keeps a copy for
 * the cards. From there on _stage decides what a tap does: the first starts BreakBox, whose timers
 * bring on the bursts, the cards and the next tap, and the second closes the panel. Close sends
 * the cards flying and Closed destroys them, so they must live from the one call to the other.
 */
#include "game/progression/login_rewards/m_daily_reward_panel.h"

#include "framework/tables/common_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/m_base_ui_comp.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/m_home_panel.h"
#include "game/progression/login_rewards/m_daily_reward_animation.h"
#include "game/progression/rewards.h"
#include "platform/anim/animator.h"
#include "platform/ui/coordinates.h"

namespace Menagerie {
namespace {

constexpr float kCardSpacing = 180;
constexpr float kCardSeconds = 0.5f;

// Counted from the tap that breaks the box.
constexpr float kSecondsUntilBurst = 0.05f;
constexpr float kSecondsUntilCards = 0.2f;
// The cards set off at 0.2 seconds and travel for 0.5, so they have landed at 0.7, well before a
// tap can close the panel.
constexpr float kSecondsUntilNextTap = 1.2f;

/// For the flights to end, after the closing tap.
constexpr float kSecondsUntilHome = 1.5f;

}  // namespace

struct MDailyRewardPanelView : VView {
    Ref<Animator> boxcanvas_animator;
    Ref<MDailyRewardAnimation> yellow_burst;
    Ref<MDailyRewardAnimation> red_burst;
    Ref<RectTransform> items_recttransform;
    Ref<Button> tap_button;

    VIEW_FIELDS(MDailyRewardPanelView, boxcanvas_animator, yellow_burst, red_burst, items_recttransform, tap_button);
};

struct MDailyRewardItemView : VView {
    Ref<Image> icon_image;
    Ref<Label> count_label;

    VIEW_FIELDS(MDailyRewardItemView, icon_image, count_label);
};

/// The card of one item, which springs from the box to its place in the row.
class MDailyRewardItem final : public MComponent<MDailyRewardItemView> {
public:
    static constexpr char kTemplate[] = "dailyreward_item";

    // An item without a table row still gets its card: the picture is cleared and the count is
    // shown.
    MDailyRewardItem(MProductItem item, const Ref<Node>& parent, float x)
        : MComponent(kTemplate, parent), productItem(item) {
        const ItemRowData* row = MItemModule::RowOf(item.item);
        MV->icon_image->SetSprite(row ? MTools::GetSprite(EAtlas::item_icons, row->icon2) : nullptr);
        MV->count_label->SetText(MTools::FormatMoney(item.count));

        TweenAnchoredMove(*this, recttransform(), {x, 0}, kCardSeconds);
        TweenScale(*this, gameobject(), 1, kCardSeconds).From(0).SetEase(Ease::OutBack);
    }

    // For show alone. The item was credited in Open, so nothing may be added to the inventory
    // here.
    void Fly() const { FlyReward(ScreenPointOf(*gameobject()), productItem); }

private:
    MProductItem productItem;
};

// Asking uses the gift up, and from then on it exists only in the argument given to OpenPanel. A
// new condition for opening must therefore come before Try2ToGetReward, or the gift is lost.
bool MDailyRewardPanel::OpenIfDue() {
    const std::optional<DailyReward> reward = M::Archive().DailyRewardData().Try2ToGetReward();
    if (!reward) return false;

    M::FloatPanel().ChangeCurrency(true, false, false);
    V::UIModule().OpenPanel<MDailyRewardPanel>(*reward);
    return true;
}

MDailyRewardPanel::MDailyRewardPanel() : MPanel("dailyreward_panel") {
    Needs({MTools::GetComponentPath(MDailyRewardItem::kTemplate), MTools::GetAtlasPath(EAtlas::item_icons)});
}

void MDailyRewardPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->tap_button, [this] { OnClickTapBtn(); });
}

void MDailyRewardPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    const auto& [items, key] = args.Get<Args>();
    // The same panel can be opened again, so the stage left by the last closing is set back;
    // otherwise the first tap would close the panel with the box unbroken.
    _stage = Stage::Open;
    _productItems = items;
    MV->boxcanvas_animator->Play("idle");  // A game left running still has yesterday's broken box.
    for (const auto& [item, count] : items) {
        M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(item, count, EResourcePointKey::daily_rewards, key);
    }
}

// The cards fly before the base class closes the panel, while their places on the screen can still
// be read. If the box was never broken the list is empty and nothing flies.
void MDailyRewardPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    for (const auto& card : mDailyRewardItems) card->Fly();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MDailyRewardPanel::Closed() {
    DestroyItems();
    MPanel::Closed();
}

void MDailyRewardPanel::OnClickTapBtn() {
    // The exchange reads the stage and moves it on in one step: the first tap finds Open and
    // leaves Close for the next.
    if (std::exchange(_stage, Stage::Close) == Stage::Open) return BreakBox();

    CloseSelf();
    Delay(*this, kSecondsUntilHome, [] { MHomePanel::ReturnHome(); });
}

void MDailyRewardPanel::BreakBox() {
    MV->boxcanvas_animator->Play("boxbreak");
    MV->tap_button->SetInteractable(false);

    Delay(*this, kSecondsUntilBurst, [this] {
        MV->yellow_burst->Show();
        MV->red_burst->Show();
    });
    Delay(*this, kSecondsUntilCards, [this] { CreateItem(); });
    Delay(*this, kSecondsUntilNextTap, [this] { MV->tap_button->SetInteractable(true); });
}

void MDailyRewardPanel::CreateItem() {
    DestroyItems();
    // This runs from a timer, and the panel may have been closed since the tap.
    if (!isShown()) return;

    // Centres the row on its parent. Three cards start at -0.5 * 180 * 2 = -180 and stand at -180,
    // 0 and 180; a single card stands at 0. std::ssize is signed, so an empty list does not wrap
    // round.
    float x = -0.5f * kCardSpacing * static_cast<float>(std::ssize(_productItems) - 1);
    for (const MProductItem& item : _productItems) {
        mDailyRewardItems.push_back(MakeChild<MDailyRewardItem>(item, MV->items_recttransform->node(), x));
        x += kCardSpacing;
    }
}

void MDailyRewardPanel::DestroyItems() {
    // The list is emptied before the cards are removed, so a second call finds nothing to do. Both
    // CreateItem and Closed rely on that.
    for (const auto& card : std::exchange(mDailyRewardItems, {})) RemoveFromDirveList(card, true);
}

}  // namespace Menagerie
