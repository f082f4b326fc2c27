#pragma once

#include <deque>
#include <optional>

#include "framework/core/v_module.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "platform/services/store.h"

namespace Trelix {

/// Sells the rows of the Product table through the store service, one purchase at a time. A subclass grants the goods.
class VIAPModule : public VModule, public StoreListener {
public:
    /// Told whether the store could be reached. Failed attempts repeat every second.
    Event<bool> onInitialized;
    /// Told the success, the product's key and, for a failure, the reason.
    Event<bool, int, PurchaseFailureReason> onPurchaseResult;
    Event<bool> onRestoreTransactions;

    /// Throws for a store that is not specified.
    explicit VIAPModule(AppStore store = AppStore::NotSpecified);

    AppStore currentAppStore() const { return _currentAppStore; }
    bool inited() const { return _inited; }
    bool initing() const { return _initing; }

    void RequestInit();
    /// Queues the purchase, and initialises the store first if need be.
    void RequestPurchasing(int productKey);
    void RequestRestoreTransactions();
    /// Null before initialisation, and for a key that is not sold.
    const StoreProduct* GetStoreProduct(int key) const;

    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
    void OnInitialized() override;

protected:
    /// Grants the goods. False leaves the purchase with the store, which delivers it again at the next start.
    virtual bool DoConsumeProduct(int /*productKey*/, const Purchase& /*purchase*/) { return false; }

private:
    void BuildCatalogue();
    void StartNextPurchase();
    void Dequeue(int productKey);
    bool ConsumeOnce(int productKey, const Purchase& purchase);

    AppStore _currentAppStore;
    OrderedMap<int, ProductDefinition> _key2ProductDefinitionDict;
    bool _inited = false;
    bool _initing = false;
    std::optional<ProductDefinition> _inPurchasingProductDef;
    std::deque<int> _waitingPurchaseProductkeyList;
};

}  // namespace Trelix
