/*
 * Lays the cards of the packs on offer side by side and moves their common parent so that one of
 * them fills the screen. Open measures the page, builds the cards and jumps to the wanted one.
 * Arrows, drags, removals and a change of window size then go through ShowPage, which limits the
 * index, sets the arrows, moves the parent and reports the pack. The page width has to be known
 * before ShowPage runs, because positions are multiples of it. The cards stay on the list until
 * Closed.
 */
#include "game/shop/sales/ui/m_sale_pack_panel.h"

#include "framework/assets/v_load_module.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/foundation/widgets/m_costum_sroll_rect.h"
#include "game/home/m_home_panel.h"
#include "game/services/analytics/m_ga_analysis.h"
#include "game/services/statistics/m_statistics_module.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/sales/ui/m_sale_pack_panel_factory.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/layout_group.h"

namespace Menagerie {
namespace {

constexpr float kPageTurnSeconds = 0.5f;
constexpr int kUpdatesBeforeLeavingEmpty = 3;
// A drag this fast turns the page however short it is. Unless it goes that far to the right, its speed counts double.
constexpr float kFlickSpeed = 2000;
constexpr float kLongDrag = 200;

}  // namespace

struct MSalePackPanelView : VView {
    Ref<MCostumSrollRect> scroll_scrollrect;
    Ref<RectTransform> father_recttransform;
    Ref<Button> left_button;
    Ref<Button> right_button;
    Ref<Button> close_button;

    VIEW_FIELDS(MSalePackPanelView, scroll_scrollrect, father_recttransform, left_button, right_button, close_button);
};

void MSalePackPanel::PopSalePackUIByKey(std::optional<int> key) {
    VUIModule& ui = V::UIModule();
    const auto hideBar = [](MSalePackPanel&) { M::FloatPanel().ChangeCurrency(false, false, false); };
    ui.OpenPanel<MSalePackPanel>(true, {ui, hideBar}, {.focusKey = key.value_or(M::SalePackModule().GetFocusKey())});
}

MSalePackPanel::MSalePackPanel() : MPanel("salepack_panel") {}

ButtonList MSalePackPanel::AddButtonAudioListener() const {
    return {MV->right_button, MV->left_button, MV->close_button};
}

void MSalePackPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
    OnClick(MV->left_button, [this] { OnClickLeft(); });
    OnClick(MV->right_button, [this] { OnClickRight(); });
    MV->scroll_scrollrect->onMBeginDrag.Subscribe(*this, [this] { Rect_onMBeginDrag(); });
    MV->scroll_scrollrect->onMEndDrag.Subscribe(*this, [this] { Rect_onMEndDrag(); });
}

VBundleList MSalePackPanel::PreLoadAsset(const VArgs& args) {
    VBundleList bundles = MPanel::PreLoadAsset(args);
    // The factory needs a card's template and atlas loaded before it can build the card, and both
    // are found under the same asset name.
    for (const MSalePackMsg& pack : M::SalePackModule().GetAllShowingSalePackMsgList()) {
        const std::string_view name = MSalePackPanelFactory::AssetNameOf(pack.saleGroup->GetESaleGroup());
        bundles.push_back(V::LoadModule().GetBundle(MTools::GetComponentPath(name)));
        bundles.push_back(V::LoadModule().GetBundle(fmt::format("{}{}.spriteatlas", MDefine::SPRITEALTAS_DIR, name)));
    }
    return bundles;
}

void MSalePackPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    _shownProductKeys.clear();
    FitPagesToCanvas();
    CreateCards();
    // A single card has no neighbour to be dragged to.
    MV->scroll_scrollrect->SetHorizontal(mSalePackCompList.size() > 1);

    const Args* given = args.Find<Args>();
    FocuseKey(given ? given->focusKey : M::SalePackModule().GetFocusKey());
}

float MSalePackPanel::canvasWidth() const {
    return canvas()->node().Get<RectTransform>()->width();
}

void MSalePackPanel::FitPagesToCanvas() {
    // The cells have no width: each is only the middle of its page.
    _pageWidth = canvasWidth();
    const Ref<GridLayoutGroup> grid = MV->father_recttransform->node().Get<GridLayoutGroup>();
    // Half a page on either side and a whole page between cells put the cells at the middle of
    // their pages. With a width of 1000 they stand at 500, 1500 and 2500, so moving the parent by
    // -1000 centres the second.
    grid->SetPadding({.left = _pageWidth / 2, .right = _pageWidth / 2});
    grid->SetSpacing({_pageWidth, 0});
}

void MSalePackPanel::CreateCards() {
    std::vector<MSalePackMsg> packs = M::SalePackModule().GetAllShowingSalePackMsgList();
    // Fixes the order of the pages by key, whatever order the module lists the packs in.
    std::ranges::stable_sort(packs, {}, &MSalePackMsg::salePackKey);
    for (const MSalePackMsg& pack : packs) {
        const auto card = MSalePackPanelFactory::CreateSalePackCompByKey(pack, &MV->father_recttransform->node());
        // The handler holds a plain pointer, used to identify the card. A shared one would make
        // the card own itself through its own event and keep it alive.
        card->onEnded.Subscribe(*this, [this, ended = card.get()] { RemoveOneComp(ended); });
        AddToDirveList(card);
        mSalePackCompList.push_back(card);
    }
    // The cells must have their places before Open moves the parent to a page.
    Layout::Rebuild(*MV->father_recttransform);
}

void MSalePackPanel::Opened() {
    MPanel::Opened();
    // The closing is left to DoUpdate, some updates later, and does not happen inside the opening
    // callback.
    if (mSalePackCompList.empty()) isWaitToClose = kUpdatesBeforeLeavingEmpty;
}

void MSalePackPanel::DoUpdate() {
    MPanel::DoUpdate();
    // Counts 3, 2, 1 and closes on reaching 0. The first test then keeps it at rest.
    if (isWaitToClose > 0 && --isWaitToClose == 0) OnClickClose();

    // The window has changed its shape.
    if (isOpened() && canvasWidth() != _pageWidth) {
        FitPagesToCanvas();
        Layout::Rebuild(*MV->father_recttransform);
        // Moves at once, because a running slide would be heading for a position worked out from
        // the old width.
        ShowPage(lastIndex, true);
    }
}

void MSalePackPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
    // Stops the countdown, so that a panel already on its way out is not closed a second time.
    isWaitToClose = 0;
}

void MSalePackPanel::Closed() {
    // The member is emptied before the first card is removed, so code called during the removal
    // finds no half-cleared list.
    for (const auto& card : std::exchange(mSalePackCompList, {})) RemoveFromDirveList(card, true);
    // A slide still running would move the parent away from the position reset on the next line.
    _fatherMoveTwenner.Kill();
    MV->father_recttransform->SetAnchoredPosition({0, 0});
    MPanel::Closed();
}

void MSalePackPanel::OnClickClose() {
    CloseSelf();
    MHomePanel::ReturnHome();
}

void MSalePackPanel::RemoveOneComp(const MSalePackComp* card) {
    // The last card stays on the list and goes with the panel. If it ends while isOpened() is
    // still false, it is removed below, and Opened then finds the list empty and starts the
    // countdown.
    if (mSalePackCompList.size() == 1 && isOpened()) return OnClickClose();

    RemoveFromDirveList(card, true);
    // This may release the last hold on the card, so the pointer must not be followed from here
    // on.
    std::erase_if(mSalePackCompList, [=](const auto& each) { return each.get() == card; });
    Layout::Rebuild(*MV->father_recttransform);
    ShowPage(0, false);
}

void MSalePackPanel::FocuseKey(int key) {
    const auto found = std::ranges::find(mSalePackCompList, key, &MSalePackComp::Key);
    // A key that is not among the cards, such as that of a pack that has just ended, leads to the
    // first page.
    ShowPage(found != mSalePackCompList.end() ? static_cast<int>(found - mSalePackCompList.begin()) : 0, true);
}

void MSalePackPanel::TurnPage(int step) {
    // A step of 0 slides back to the current page, and a step past either end is held there by
    // ShowPage.
    ShowPage(lastIndex + step, false);
}

void MSalePackPanel::ShowPage(int index, bool immediately) {
    const int count = static_cast<int>(mSalePackCompList.size());
    // With three cards, index 3 becomes 2 and -1 becomes 0. With none, the upper limit is -1 and
    // the outer max still yields 0, which is why the limits are applied in this order.
    lastIndex = std::max(std::min(index, count - 1), 0);
    MV->left_button->node().SetActive(lastIndex > 0);
    MV->right_button->node().SetActive(lastIndex + 1 < count);
    // Both arrows are hidden by now, and SendPackEvent below needs a card at the index.
    if (count == 0) return;

    const float x = -_pageWidth * lastIndex;
    if (immediately || count == 1) {
        _fatherMoveTwenner.Kill();
        MV->father_recttransform->SetAnchoredX(x);
    } else {
        SlideTo(x);
    }
    SendPackEvent(lastIndex);
}

void MSalePackPanel::SlideTo(float x) {
    // A slide that takes over from another keeps a whole page's pace.
    const float pages = std::abs(MV->father_recttransform->anchoredPosition().x - x) / _pageWidth;
    // A fresh slide takes half a second whatever its length. One that replaces a live slide with
    // 0.3 of a page to go takes 0.15 seconds. The old slide must be asked before it is killed.
    const float seconds = kPageTurnSeconds * (_fatherMoveTwenner.isAlive() ? pages : 1);
    _fatherMoveTwenner.Kill();
    _fatherMoveTwenner = TweenAnchoredX(*this, MV->father_recttransform, x, seconds);
}

void MSalePackPanel::Rect_onMBeginDrag() {
    BeginMoveTime = Time::unscaledTime();
    BeginMoveX = MV->father_recttransform->anchoredPosition().x;
    // Otherwise the slide would go on moving the parent under the player's finger.
    _fatherMoveTwenner.Pause();
}

void MSalePackPanel::Rect_onMEndDrag() {
    const float distance = MV->father_recttransform->anchoredPosition().x - BeginMoveX;
    const float seconds = Time::unscaledTime() - BeginMoveTime;
    // Both sides are multiplied by the time, so a drag of no duration divides nothing by zero. In
    // 0.14 seconds the limit is 280: 150 to the left counts as 300 and is a flick, while 250 to
    // the right counts as 250 and is not.
    const bool isFlick = std::abs(distance) * (distance < kLongDrag ? 2 : 1) > kFlickSpeed * seconds;
    if (!isFlick && std::abs(distance) < _pageWidth / 2) return TurnPage(0);
    // Pulling the cards to the right brings in the page on the left.
    TurnPage(distance > 0 ? -1 : +1);
}

void MSalePackPanel::SendPackEvent(int index) {
    const int key = mSalePackCompList[index]->ProductKey();
    const ProductRowData* product = V::RowData<ProductRowData>(key);
    // ShowPage also runs when a drag snaps back or the window changes, so a product already
    // reported in this opening is passed over.
    if (!product || std::ranges::count(_shownProductKeys, key) > 0) return;

    MStatisticsModule::ModuleInstance().SendPackEvent(product->gaEventName, EALIPackEvent::show);
    MGAAnalysis::LogGASalePackEvent(product->gaEventName, "show");
    _shownProductKeys.push_back(key);
}

}  // namespace Menagerie
