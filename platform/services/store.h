#pragma once

#include <string>
#include <vector>

#include "platform/core/callback.h"
#include "platform/services/stand_in.h"
#include "platform/services/system_sheet.h"

namespace Platform {

class FieldVisitor;

enum class AppStore { NotSpecified, GooglePlay, AppleAppStore };
enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseProcessingResult { Complete, Pending };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

std::string_view NameOf(AppStore store);
std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string id;  ///< The game's own.
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    // A real store has its own listing; the test store shows these.
    std::string title;
    float priceInDollars = 0;
};

struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = true;
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

struct Purchase {
    std::string productId;
    std::string transactionId;
    std::string payload;
    std::string signature;

    void Fields(FieldVisitor& field);
};

class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase that is answered Pending is delivered again after the next initialisation.
    virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;

protected:
    ~StoreListener() = default;
};

/// The store service. This one is a test store: it charges nothing, and keeps its ledger in the data folder.
class Store : public Owner {
public:
    static Store& Current();

    Store();

    /// The listener is told nothing more once its owner has gone.
    void Initialize(const Owner& owner, StoreListener& listener, const std::vector<ProductDefinition>& catalogue);
    /// Null for a product that is not in the catalogue.
    const StoreProduct* FindProduct(std::string_view storeSpecificId) const;
    void InitiatePurchase(const StoreProduct& product);
    /// Delivers again the non-consumable products that were bought before.
    void RestoreTransactions(Callback<bool> done);

    // For tests.
    Reply initializationReply = Reply::Succeed;
    Reply purchaseReply = Reply::AskThePlayer;
    PurchaseFailureReason failureReason = PurchaseFailureReason::PaymentDeclined;
    /// When false a purchase is paid for but not delivered in this run, as if the game had died at that moment.
    bool deliversPurchases = true;
    std::vector<std::string> unavailableIds;  ///< Store ids; read at initialisation.

private:
    struct Ledger {
        std::vector<Purchase> unconfirmed;
        std::vector<std::string> ownedProductIds;

        void Fields(FieldVisitor& field);
    };

    void Pay(const StoreProduct& product);
    void Refuse(const StoreProduct& product, PurchaseFailureReason reason);
    void Deliver(Purchase purchase);
    bool WriteLedger() const;

    Lifeline _listenerLife;
    StoreListener* _listener = nullptr;
    std::vector<StoreProduct> _products;
    Ledger _ledger;
    SystemSheet _sheet;
};

}  // namespace Platform
