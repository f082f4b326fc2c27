/*
 * Runs purchases against a ledger file that survives a restart. Pay writes a purchase to the
 * ledger before Deliver hands it to the listener, and only a Complete answer takes it out again,
 * so an interrupted or Pending purchase comes back after the next successful Initialize. Refusals
 * and deliveries are queued with AnswerLater. Initialize has to come first, since it sets the
 * listener and the products.
 */
#include "platform/services/store.h"

#include <random>

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/io/md5.h"

namespace Platform {
namespace {

std::string LedgerFile() {
    return Files::Join(Application::dataFolder(), "test-store.json");
}

Purchase NewPurchase(const std::string& productId) {
    std::random_device entropy;
    // Two random numbers make sixteen hex digits: 10 and 255 printed in that order give
    // "test-0000000a000000ff".
    Purchase purchase{.productId = productId, .transactionId = fmt::format("test-{:08x}{:08x}", entropy(), entropy())};
    purchase.payload = Json(Json::Object{{"orderId", purchase.transactionId}, {"productId", productId}}).Dump();
    // The signature is the MD5 of the exact payload text, so any change to the payload has to come
    // before this line.
    purchase.signature = Md5Hex(purchase.payload);
    return purchase;
}

}  // namespace

std::string_view NameOf(AppStore store) {
    // The names stand in the order of the enum, and `at` throws for a value outside it. The other
    // two overloads work the same way.
    return std::array{"NotSpecified", "GooglePlay", "AppleAppStore"}.at(static_cast<int>(store));
}

std::string_view NameOf(InitializationFailureReason reason) {
    return std::array{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"}.at(static_cast<int>(reason));
}

std::string_view NameOf(PurchaseFailureReason reason) {
    constexpr std::array kNames{
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return kNames.at(static_cast<int>(reason));
}

void Purchase::Fields(FieldVisitor& field) {
    field("productId", productId);
    field("transactionId", transactionId);
    field("payload", payload);
    field("signature", signature);
}

void Store::Ledger::Fields(FieldVisitor& field) {
    // These names are the keys in the ledger file, so renaming one cuts off what earlier runs
    // saved under it.
    field("unconfirmed", unconfirmed);
    field("owned", ownedProductIds);
}

Store& Store::Current() {
    return Runtime::Get<Store>();
}

Store::Store() {
    try {
        // With no file the ledger stays empty, as on a first run.
        if (const auto text = Files::Read(LedgerFile())) FromJson(Json::Parse(*text), _ledger);
    } catch (const JsonError& error) {
        Log::Warning("the test store's ledger is unreadable: {}", error.what());
    }
}

void Store::Initialize(const Owner& owner, StoreListener& listener, const std::vector<ProductDefinition>& catalogue) {
    _listenerLife = owner.lifeline();
    _listener = &listener;
    _products.clear();
    for (const ProductDefinition& definition : catalogue) {
        // Rounding to cents removes the float's error: 0.99f is about 0.99000001, which becomes 99
        // cents and then 0.99.
        const double price = std::round(definition.priceInDollars * 100.0) / 100;
        const bool isAvailable = std::ranges::count(unavailableIds, definition.storeSpecificId) == 0;
        _products.push_back({definition, isAvailable, price, fmt::format("${:.2f}", price), "USD"});
    }

    // Bound to the listener's owner and not to the store, because the lambda holds a plain
    // reference to the listener.
    AnswerLater({owner, [this, &listener] {
                     if (initializationReply == Reply::StaySilent) return;
                     if (initializationReply != Reply::Succeed) {
                         return listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
                     }
                     listener.OnInitialized();
                     // Loops over a copy, because Deliver erases confirmed purchases from the
                     // ledger's own list.
                     for (const Purchase& purchase : std::vector(_ledger.unconfirmed)) Deliver(purchase);
                 }});
}

// The pointer leads into `_products`, so it holds only until the next Initialize, which clears
// that list.
const StoreProduct* Store::FindProduct(std::string_view storeSpecificId) const {
    for (const StoreProduct& product : _products) {
        if (product.definition.storeSpecificId == storeSpecificId) return &product;
    }
    return nullptr;
}

void Store::InitiatePurchase(const StoreProduct& product) {
    // Ownership goes by the game's own id, not the store's. Pay records only non-consumables
    // there, so consumables can be bought again.
    if (std::ranges::count(_ledger.ownedProductIds, product.definition.id) > 0) {
        return Refuse(product, PurchaseFailureReason::DuplicateTransaction);
    }
    switch (purchaseReply) {
        case Reply::Succeed: return Pay(product);
        case Reply::Cancel: return Refuse(product, PurchaseFailureReason::UserCancelled);
        case Reply::Fail: return Refuse(product, failureReason);
        case Reply::StaySilent: return;
        case Reply::AskThePlayer: break;
    }
    const SheetTexts& texts = SheetTexts::Current();
    // The button callbacks capture the product by copy, as the player may answer long after the
    // caller's reference has gone.
    _sheet.Show({.title = product.definition.title,
                 .headline = product.localizedPriceString,
                 .note = texts.storeNote,
                 .dismiss = {"cancel",
                             texts.cancel,
                             {*this, [=, this] { Refuse(product, PurchaseFailureReason::UserCancelled); }}},
                 .accept = {"buy", texts.buy, {*this, [=, this] { Pay(product); }}}});
}

void Store::RestoreTransactions(Callback<bool> done) {
    AnswerLater({*this, [this, done] {
                     // Each restored product gets a new transaction that isn't in `unconfirmed`,
                     // so a Pending answer here doesn't bring it back at the next initialisation.
                     for (const std::string& id : std::vector(_ledger.ownedProductIds)) Deliver(NewPurchase(id));
                     done(true);
                 }});
}

void Store::Pay(const StoreProduct& product) {
    // The copy lets a failed write undo both lists at once; otherwise a refused purchase would
    // still count as owned.
    const Ledger before = _ledger;
    const Purchase purchase = _ledger.unconfirmed.emplace_back(NewPurchase(product.definition.id));
    if (product.definition.type == ProductType::NonConsumable) _ledger.ownedProductIds.push_back(purchase.productId);
    if (!WriteLedger()) {
        _ledger = before;
        return Refuse(product, PurchaseFailureReason::PurchasingUnavailable);
    }
    AnswerLater({*this, [this, purchase] { Deliver(purchase); }});
}

void Store::Refuse(const StoreProduct& product, PurchaseFailureReason reason) {
    AnswerLater({*this, [=, this] {
                     // Asked when the answer runs and not when it is queued, since the listener's
                     // owner may go in between.
                     if (const auto hold = _listenerLife.Hold(); _listenerLife.isAlive()) {
                         _listener->OnPurchaseFailed(product, reason);
                     }
                 }});
}

void Store::Deliver(Purchase purchase) {
    const auto hold = _listenerLife.Hold();
    // Returning here leaves the purchase in `unconfirmed`, ready for a later Initialize.
    if (!deliversPurchases || !_listenerLife.isAlive()) return;
    if (_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Pending) return;

    // Matched by transaction, because several unconfirmed purchases may be of the same product.
    std::erase_if(_ledger.unconfirmed,
                  [&](const Purchase& each) { return each.transactionId == purchase.transactionId; });
    WriteLedger();
}

bool Store::WriteLedger() const {
    if (Files::Write(LedgerFile(), ToJson(_ledger).Dump())) return true;
    Log::Error("cannot write {}", LedgerFile());
    return false;
}

}  // namespace Platform
