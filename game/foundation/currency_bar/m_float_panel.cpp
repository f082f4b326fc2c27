/*
 * Shows level, experience, dollars and gold in a bar above the screens, and flies icons into them.
 * Requests to show or hide an element are only noted in `_invalid2ValueDict`; the next `DoUpdate`
 * compares them with `_current2ValueDict` and animates what differs, so the last request before a
 * frame wins. The figures go another way: a hidden one follows its item at once, while a shown one
 * waits for flying icons or a call to `UpdateCurrency`. `DoStart` builds the children behind the
 * effects, so it has to run before any of them is asked for.
 */
#include "game/foundation/currency_bar/m_float_panel.h"

#include "framework/tables/common_tables.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/currency_bar/m_float_currency_ctrl.h"
#include "game/foundation/currency_bar/m_flying_icons.h"
#include "game/foundation/currency_bar/m_reward_package.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/progression/task_panel/m_float_task_blank_mgr.h"
#include "game/services/analytics/m_ga_analysis.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "platform/render/camera.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/layout/layout_group.h"

namespace Menagerie {
namespace {

constexpr float kStripShownY = -10;
constexpr float kStripHiddenY = 200;
constexpr float kChangeSeconds = 0.6f;
constexpr float kPaddingWithShop = 120;
constexpr float kPaddingWithoutShop = 25;
constexpr int kExpIconCount = 6;
constexpr float kExpIconRange = 100;

// The same strings go to `Needs` and to `MakeChild`, so what is loaded beforehand is what the
// icons are made from. The star lies among the effects and not the components.
const std::string kCoinPath = MTools::GetComponentPath("coin_trail");
const std::string kBanknotePath = MTools::GetComponentPath("banknote_trail");
const std::string kStarPath = std::string(MDefine::UI_EFFECTS_DIR) + "fly_get_exp.object";

// Stops a scramble that is still running on the label first, since it would go on writing over the
// new text.
void SetFigure(Label& label, int amount) {
    KillTweens(label.node());
    label.SetText(MTools::FormatMoney(amount));
}

// The filled part of the experience bar, from 0 to 1: 30 points of the 120 that the grade asks for
// give 0.25. Without a grade row, or with one that asks for nothing, the bar is full and no
// division takes place.
float ExperienceShare() {
    const GradeRowData* grade = M::ItemModule().gradeRow();
    if (!grade || grade->exps <= 0) return 1;
    return Clamp01(static_cast<float>(M::ItemModule().GetItemNum(EItem::CURRENT_EXP)) /
                   static_cast<float>(grade->exps));
}

}  // namespace

// A field can be bound by its name, with `dollar_num_label` standing for the `Label` of the
// descendant "dollar_num", so renaming a field here can break its link to the template.
struct FloatView : VView {
    Ref<RectTransform> lv_exp_recttransform;
    Ref<Image> fill_image;
    Ref<Label> level_label;
    Ref<Label> title_label;

    Ref<MFloatCurrencyCtrl> dollar_ctrl;
    Ref<Button> dollar_button;
    Ref<Image> dollar_bg_image;
    Ref<HorizontalLayoutGroup> dollar_bg_horizontallayoutgroup;
    Ref<Label> dollar_num_label;
    Ref<RectTransform> fly_dollar_end_recttransform;

    Ref<MFloatCurrencyCtrl> gold_ctrl;
    Ref<Label> gold_num_label;
    Ref<RectTransform> fly_gold_end_recttransform;

    Ref<Image> package_image;
    Ref<RectTransform> leftdown_recttransform;  ///< Where the daily tasks' toasts hang.

    VIEW_FIELDS(FloatView, lv_exp_recttransform, fill_image, level_label, title_label, dollar_ctrl, dollar_button,
                dollar_bg_image, dollar_bg_horizontallayoutgroup, dollar_num_label, fly_dollar_end_recttransform,
                gold_ctrl, gold_num_label, fly_gold_end_recttransform, package_image, leftdown_recttransform);
};

// Callers get a reference and need no null check, because a panel that is not registered ends in
// `ThrowMissing`.
MFloatPanel& M::FloatPanel() {
    MFloatPanel* panel = V::Panel<MFloatPanel>();
    if (!panel) V::ThrowMissing(typeid(MFloatPanel));
    return *panel;
}

// The fixed depth keeps the bar out of `GetTopPanel({}, false)`, which `OnClickDollar` relies on
// to find the screen beneath. A template that `DoStart` builds from belongs in the `Needs` list.
MFloatPanel::MFloatPanel() : MPanel("float_panel", EFixDepthPanel::Float) {
    Needs({MRewardPackage::itemPath(), kCoinPath, kStarPath, kBanknotePath,
           MTools::GetComponentPath(MFloatTaskUIComp::kTemplate), MTools::GetAtlasPath(EAtlas::task_item_icons),
           MTools::GetAtlasPath(EAtlas::item_icons)});
}

void MFloatPanel::DoStart() {
    MPanel::DoStart();

    // The state that the first requests are compared with: the strip is hidden, as the lines below
    // make it, and the rest counts as shown already. Asking for gold at first therefore animates
    // nothing. Each element needs an entry, because `IsShownOrAsked` reads the map with `at`.
    _current2ValueDict = {{EInValidElement::LV_TTLE, false},
                          {EInValidElement::DOLLAR, true},
                          {EInValidElement::GOLD, true},
                          {EInValidElement::SHOP, true}};
    MV->lv_exp_recttransform->node().SetActive(false);
    MV->lv_exp_recttransform->SetAnchoredPosition({0, kStripHiddenY});
    OnClick(MV->dollar_button, [this] { OnClickDollar(); });

    // Each set of icons carries the refresh of its own figure, which reads the item's count at
    // that time and does not add up icons.
    _coins = MakeChild<MFlyingIcons>(kCoinPath, rectTransform(), [this] { UpdateCurrency(EItem::GOLD); });
    _banknotes = MakeChild<MFlyingIcons>(kBanknotePath, rectTransform(), [this] { UpdateCurrency(EItem::DOLLAR); });
    // Experience can bring a new level, so the stars refresh the level and its title along with
    // the bar.
    _stars = MakeChild<MFlyingIcons>(kStarPath, rectTransform(), [this] {
        UpdateCurrency(EItem::CURRENT_EXP);
        UpdateCurrency(EItem::LEVEL);
    });
    _package = MakeChild<MRewardPackage>(MV->package_image);
    _taskBlankMgr = MakeChild<MFloatTaskBlankMgr>(MV->leftdown_recttransform->node());
    M::ItemModule().onItemChange.Subscribe(*this, [this](EItem item, int, int) { FollowWhileHidden(item); });
}

// The figures are read here and not at the start, which is during loading, before the items have their counts.
void MFloatPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // All figures are set outright, so nothing scrambles or slides as the bar opens.
    SetFigure(*MV->dollar_num_label, M::ItemModule().GetDollar());
    SetFigure(*MV->gold_num_label, M::ItemModule().GetGold());
    SetFigure(*MV->level_label, M::ItemModule().GetLevel());
    UpdateTitle();
    MV->fill_image->SetFillAmount(ExperienceShare());
}

// Both arguments are dropped: whatever the caller asks, the base gets false for each, so the bar
// does not close directly.
void MFloatPanel::Close(bool /*direct*/, bool /*gcAssetsMemoryWhenClosed*/) {
    MPanel::Close(false, false);
}

void MFloatPanel::Closed() {
    MPanel::Closed();
    _package->CompleteAll();
}

void MFloatPanel::DoUpdate() {
    MPanel::DoUpdate();
    // The requests are taken out before the loop, so one that is made while another is being
    // applied waits for the next frame and does not change the map under the loop.
    for (const auto& [element, show] : std::exchange(_invalid2ValueDict, {})) {
        // Stores the wanted state and yields the old one in a single step. If gold is shown and is
        // asked to hide and then to show within one frame, only the last request is left, it
        // equals the old state, and nothing moves.
        if (std::exchange(_current2ValueDict[element], show) != show) Apply(element, show);
    }
}

// A negative base amount stands for the item's real count. Zero or more is shown as given, so a
// caller can start from the amount before a reward and let the icons bring the figure up to date.
void MFloatPanel::ChangeCurrency(bool showDollar, bool showGold, bool showShopButton, int baseDollar, int baseGold) {
    // The shop button is part of the dollar counter and cannot be shown without it.
    const bool showShop = showShopButton && showDollar;
    _invalid2ValueDict[EInValidElement::DOLLAR] = showDollar;
    _invalid2ValueDict[EInValidElement::GOLD] = showGold;
    _invalid2ValueDict[EInValidElement::SHOP] = showShop;
    if (!MV) return;

    // Taps are switched at once, while the look of the button waits for `DoUpdate`.
    MV->dollar_button->SetInteractable(showShop);
    // `_current2ValueDict` still holds the old state here, so a counter that was hidden until now
    // gets its figure without a scramble.
    if (showDollar) baseDollar < 0 ? UpdateCurrency(EItem::DOLLAR) : SetFigure(*MV->dollar_num_label, baseDollar);
    if (showGold) baseGold < 0 ? UpdateCurrency(EItem::GOLD) : SetFigure(*MV->gold_num_label, baseGold);
}

// There is one slide flag and one delay, read when `DoUpdate` applies the change, so a later call
// in the same frame replaces both. The delay matters only to a strip that slides out.
void MFloatPanel::ChangeLvTitle(bool show, bool slide, float delay) {
    _invalid2ValueDict[EInValidElement::LV_TTLE] = show;
    _requestLvTitleTween = slide;
    _requestLvTitleTweenDelay = delay;
}

void MFloatPanel::UpdateCurrency(EItem item) {
    // Nothing is lost without a view, because `Open` reads all the figures anew.
    if (!MV) return;
    switch (item) {
        case EItem::GOLD: UpdateFigure(*MV->gold_num_label, EInValidElement::GOLD, item); break;
        case EItem::DOLLAR: UpdateFigure(*MV->dollar_num_label, EInValidElement::DOLLAR, item); break;
        case EItem::CURRENT_EXP: UpdateExperience(); break;
        case EItem::LEVEL:
            UpdateFigure(*MV->level_label, EInValidElement::LV_TTLE, item);
            UpdateTitle();
            break;
        default: break;
    }
}

void MFloatPanel::GetGoldEffect(Vec2 startPos, Callback<> callback, float randomRange, int num) {
    const Vec2 end = ScreenPointOf(MV->fly_gold_end_recttransform->node());
    _coins->Fly(startPos, end, std::move(callback), randomRange, num);
    // Ten coins ask for the sound ten times in a row, all at the start of the flight.
    for (int i = 0; i < num; ++i) MTools::PlaySound(CAudioID::GetGold);
}

void MFloatPanel::GetDollarEffect(Vec2 startPos, Callback<> callback, float randomRange, int num) {
    const Vec2 end = ScreenPointOf(MV->fly_dollar_end_recttransform->node());
    _banknotes->Fly(startPos, end, std::move(callback), randomRange, num);
    MTools::PlaySound(CAudioID::GetDollar);
}

void MFloatPanel::GetExpEffect(Vec2 startPos, Callback<> callback) {
    const Image& fill = *MV->fill_image;
    const Rect bar = fill.rectTransform()->rect();
    // The stars aim at the end of the filled part as it is at launch. With a left edge at -100, a
    // width of 200 and a fill of 0.25, that is x = -50 in the bar's own space, which is then
    // turned into a world point and a screen point.
    const Vec3 tip = fill.node().TransformPoint({bar.x + bar.width * fill.fillAmount(), bar.center().y, 0});
    _stars->Fly(startPos, WorldToScreen(tip, *camera()), std::move(callback), kExpIconRange, kExpIconCount);
    MTools::PlaySound(CAudioID::GetEXP);
}

void MFloatPanel::GetItemEffect(Vec2 screenPos, EItem item, int num) {
    _package->Receive(screenPos, item, num);
}

void MFloatPanel::ShowDailyTaskEffect() {
    _taskBlankMgr->ShowEffect();
}

void MFloatPanel::StopDailyTaskEffect() {
    _taskBlankMgr->HideFloatTaskBlank();
}

void MFloatPanel::Apply(EInValidElement element, bool show) {
    switch (element) {
        case EInValidElement::LV_TTLE: show ? ShowLevelStrip() : HideLevelStrip(); break;
        case EInValidElement::DOLLAR: MV->dollar_ctrl->Show(show); break;
        case EInValidElement::GOLD: MV->gold_ctrl->Show(show); break;
        case EInValidElement::SHOP: ShowShopButton(show); break;
    }
}

// A request that is not applied yet outweighs the present state. Gold that arrives in the same
// frame as the request to show its counter is thus treated as shown already, and its figure is
// left to the coins.
bool MFloatPanel::IsShownOrAsked(EInValidElement element) const {
    const bool* asked = _invalid2ValueDict.Find(element);
    return asked ? *asked : _current2ValueDict.at(element);
}

// A level can come without stars flying into the bar, as with a building given at home, where the strip is hidden.
void MFloatPanel::FollowWhileHidden(EItem item) {
    switch (item) {
        case EItem::GOLD:
            // A figure that is shown, or about to be, keeps its old amount here, or it would
            // change before the coins reach it.
            if (!IsShownOrAsked(EInValidElement::GOLD)) UpdateCurrency(item);
            break;
        case EItem::DOLLAR:
            if (!IsShownOrAsked(EInValidElement::DOLLAR)) UpdateCurrency(item);
            break;
        case EItem::CURRENT_EXP:
        // Both belong to the strip, so its state decides for the two of them.
        case EItem::LEVEL:
            if (!IsShownOrAsked(EInValidElement::LV_TTLE)) UpdateCurrency(item);
            break;
        default: break;
    }
}

void MFloatPanel::ShowLevelStrip() {
    const Ref<RectTransform> strip = MV->lv_exp_recttransform;
    // A hide that is still waiting or sliding would otherwise put the strip away after it was
    // shown.
    KillTweens(strip->node());
    strip->node().SetActive(true);
    if (_requestLvTitleTween) {
        TweenAnchoredY(*this, strip, kStripShownY, kChangeSeconds);
    } else {
        strip->SetAnchoredY(kStripShownY);
    }
}

void MFloatPanel::HideLevelStrip() {
    const Ref<RectTransform> strip = MV->lv_exp_recttransform;
    // Holds its own copy of the reference, because it may run long after this method has returned.
    const auto putAway = [strip] {
        strip->SetAnchoredY(kStripHiddenY);
        strip->node().SetActive(false);
    };
    KillTweens(strip->node());
    if (_requestLvTitleTween) {
        // With a delay of 0.5 the strip stays for half a second, slides for 0.6 and is switched
        // off after 1.1. It must stay active until then for the slide to be seen.
        TweenAnchoredY(*this, strip, kStripHiddenY, kChangeSeconds)
            .SetDelay(_requestLvTitleTweenDelay)
            .OnComplete(putAway);
    } else {
        putAway();
    }
}

void MFloatPanel::ShowShopButton(bool show) {
    const Ref<HorizontalLayoutGroup> row = MV->dollar_bg_horizontallayoutgroup;
    const auto setRightPadding = [row](float right) {
        // Reads the padding afresh at each step and changes only its right side, so the other
        // three keep their values.
        Insets padding = row->padding();
        padding.right = right;
        row->SetPadding(padding);
    };
    _showShopButtonTween.Kill();
    // Starts from the present padding: a hide that comes when the row has widened to 70 goes from
    // 70 to 25, without first jumping to 120. The background below changes at once.
    _showShopButtonTween = TweenValue(*this, row->padding().right, show ? kPaddingWithShop : kPaddingWithoutShop,
                                      kChangeSeconds, setRightPadding);
    MV->dollar_bg_image->SetSprite(GetSprite(show ? "box_bank_note_bg" : "box_chip_bg"));
}

void MFloatPanel::UpdateFigure(Label& label, EInValidElement element, EItem item) {
    // Taken before `SetFigure` replaces it. The scramble plays only if the counter is shown and
    // its text differs, so two amounts that are formatted alike cause none.
    const std::string oldText = label.text();
    SetFigure(label, M::ItemModule().GetItemNum(item));
    if (_current2ValueDict[element] && label.text() != oldText)
        TweenScramble(*this, label, label.text(), kChangeSeconds);
}

void MFloatPanel::UpdateExperience() {
    const Ref<Image> fill = MV->fill_image;
    const float target = ExperienceShare();

    // Ends the earlier change first, so the fill that is compared below stays where that change
    // had brought it.
    _fillTween.Kill();
    if (!_current2ValueDict[EInValidElement::LV_TTLE]) {
        // Experience is measured against the new grade after a level is gained, so the share
        // falls. From 0.9 to 0.2 the bar first fills to 1 in 0.6 seconds, then runs from 0 to 0.2
        // in 0.4, and so never moves backwards.
        fill->SetFillAmount(target);
    } else if (target < fill->fillAmount()) {
        // The player has gained a level.
        _fillTween = TweenFill(*this, fill, 1, kChangeSeconds).OnComplete([this, fill, target] {
            // Kept in the same member, so that the next update can stop this second half as well.
            _fillTween = TweenFill(*this, fill, target, 0.4f).From(0);
        });
    } else {
        _fillTween = TweenFill(*this, fill, target, 0.8f);
    }
}

// A grade without a title, or no grade at all, clears the label, so no earlier title stays behind.
void MFloatPanel::UpdateTitle() {
    const GradeRowData* grade = M::ItemModule().gradeRow();
    MV->title_label->SetText(grade && grade->title > 0 ? VTools::GetLanguageText(grade->title) : "");
}

void MFloatPanel::OnClickDollar() {
    // Leaves out panels with a fixed depth, or the bar could find itself. The result may be null;
    // the cast then gives null too, and the check below stops before `top` is used.
    VPanel* top = V::UIModule().GetTopPanel({}, false);
    auto* receiver = dynamic_cast<IFloatClickable*>(top);
    // The bar lies above every screen and stays live; it acts for the screen beneath only while that one is live too.
    if (!receiver || !top->takesTaps()) return;

    // Reached only when the screen beneath takes the tap, so an ignored tap is neither counted nor
    // logged.
    ChangeLvTitle(false, true);
    receiver->FloatPanelClickForOpenBankPanel();
    M::Archive().operateEventRecord().AddPlayerOpenShopCount();
    MGAAnalysis::LogGADesignEvent("Shop:Enter:Mainpage");
}

}  // namespace Menagerie
