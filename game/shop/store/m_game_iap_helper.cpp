/*
 * Takes a tap on a buy button to the store and brings the outcome back to the player.
 * RequestPurchase puts up a busy overlay and asks the store from the overlay's callback. The
 * answer arrives through the subscription made in Init, which takes the overlay down and, after a
 * failure, sends statistics and shows a message. One shared flag ties the two halves together: it
 * says that a request made here put the overlay up.
 */
#include "game/shop/store/m_game_iap_helper.h"

#include "framework/core/v.h"
#include "framework/core/v_tools.h"
#include "framework/store/v_iap_module.h"
#include "framework/tables/shop_tables.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/dialogs/m_common_box_panel.h"
#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/services/analytics/m_adjust_analysis.h"
#include "game/services/analytics/m_ga_analysis.h"
#include "game/services/statistics/m_statistics_module.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Menagerie::MGameIAPHelper {
namespace {

constexpr int kStoreNotReadyText = 400212;
constexpr int kNotPaidText = 400213;
constexpr int kStillPendingText = 400214;
constexpr int kFailedText = 400215;
constexpr int kUnavailableText = 400216;

constexpr int kFailedState = 0;

struct PurchaseWait {
    bool isOpeningDoingPanel = false;
};

bool& IsWaiting() {
    return Runtime::Get<PurchaseWait>().isOpeningDoingPanel;
}

void ShowMessage(int textID) {
    V::UIModule().OpenPanel<MCommonBoxPanel>({.msg = VTools::GetLanguageText(textID)});
}

int TextFor(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return kUnavailableText;
        case PurchaseFailureReason::ExistingPurchasePending: return kStillPendingText;
        case PurchaseFailureReason::UserCancelled:
        case PurchaseFailureReason::PaymentDeclined: return kNotPaidText;
        default: return kFailedText;
    }
}

// The overlay goes first, whatever the outcome. A product without a row costs only the statistics;
// the player still gets the message.
void OnPurchasingResult(bool success, int productKey, PurchaseFailureReason reason) {
    CloseBusyOverlay();
    if (success) return;

    if (const ProductRowData* row = V::RowData<ProductRowData>(productKey)) {
        MStatisticsModule::ModuleInstance().SendPurchaseEvent(productKey, kFailedState, row->USDPrice);
    } else {
        Log::Error("productRowData is Null, key = {}", productKey);
    }
    ShowMessage(TextFor(reason));
}

}  // namespace

void Init(VIAPModule& store) {
    // The flag is kept outside the store module, so a wait begun under an earlier one must not
    // carry over.
    IsWaiting() = false;
    store.onPurchaseResult.Subscribe(store, OnPurchasingResult);
}

void RequestPurchase(int productKey) {
    if (!V::IAP().inited()) return ShowMessage(kStoreNotReadyText);
    // A second tap can land before the overlay is up, and must not buy twice.
    if (IsWaiting() && V::UIModule().IsPanelWillOpened<MDoingPanel>()) return;

    IsWaiting() = true;
    // The callback runs after this function may have returned, hence the key captured by value.
    V::UIModule().OpenPanel<MDoingPanel>(false,
                                         {V::IAP(), [=](MDoingPanel&) { V::IAP().RequestPurchasing(productKey); }});
}

bool RequestPack(int productKey) {
    const ProductRowData* row = V::RowData<ProductRowData>(productKey);
    if (!row) {
        Log::Error("productID = {} 不存在", productKey);
        return false;
    }
    // The click counts even if RequestPurchase then finds the store not ready; true means only
    // that the request was passed on.
    MStatisticsModule::ModuleInstance().SendPackEvent(row->gaEventName, EALIPackEvent::click);
    MGAAnalysis::LogGASalePackEvent(row->gaEventName, "click");
    MAdjustAnalysis::LogAdjustLogToken(row->adjustclick);
    RequestPurchase(productKey);
    return true;
}

void CloseBusyOverlay() {
    // Clearing the flag while testing it makes a second call do nothing, and leaves alone an
    // MDoingPanel that was not opened from here.
    if (std::exchange(IsWaiting(), false)) V::UIModule().ClosePanel<MDoingPanel>(true);
}

void WhenStoreAnswers(const Owner& owner, std::function<void(bool)> answer) {
    VIAPModule& store = V::IAP();
    if (store.inited()) return answer(true);

    // Replaces the owner's earlier wait, so that asking twice does not bring two answers.
    store.onInitialized.Unsubscribe(owner);
    store.onInitialized.Subscribe(owner, [&store, &owner, answer = std::move(answer)](bool success) {
        if (success) store.onInitialized.Unsubscribe(owner);
        answer(success);
    });
    // Comes after subscribing, so that even an immediate result is heard. An attempt already under
    // way is joined, not started again.
    if (!store.initing()) store.RequestInit();
}

}  // namespace Menagerie::MGameIAPHelper
