/*
 * Takes a purchase from request to granted goods. Requested keys wait in a queue whose head stays
 * there while its purchase runs, and _inPurchasingProductDef marks that one as running. The store
 * answers through the listener methods: OnPurchaseFailed reports and moves on, while
 * ProcessPurchase grants the goods, saves them and tells the store whether it may forget the
 * purchase. A stored transaction id keeps a purchase that is delivered twice from being granted
 * twice.
 */
#include "framework/store/v_iap_module.h"

#include "framework/core/v.h"
#include "framework/core/v_call_back_module.h"
#include "framework/core/v_tools.h"
#include "framework/save/v_archive_module.h"
#include "framework/tables/row_bases.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/io/preferences.h"

namespace Trelix {
namespace {

constexpr float kRetrySeconds = 1;
/// The transaction whose goods were granted last. It is stored in the same flush as the save that holds them.
constexpr std::string_view kLastFulfilledKey = "Last_fulfilled_transaction";

/// The store keeps a purchase until its goods are on disk.
PurchaseProcessingResult ConfirmOnceStored() {
    // After a failed flush the store keeps the purchase. If it is delivered again in this run,
    // ProcessPurchase finds the transaction already marked and only repeats the flush.
    return Prefs().Flush() ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

}  // namespace

VIAPModule& V::IAP() {
    return RequiredModule<VIAPModule>();
}

VIAPModule::VIAPModule(AppStore store) : _currentAppStore(store) {
    if (store == AppStore::NotSpecified) throw std::logic_error("未指定商店类型,IAP无法使用.");
}

void VIAPModule::RequestInit() {
    if (_inited) return Log::Error("IAP 已经初始化完成!");
    if (_initing) return Log::Warning("IAP 正在初始化……");

    // Built once; the retries after a failure reuse it. If no row is sold in this store, nothing
    // is started and no retry is planned.
    if (_key2ProductDefinitionDict.empty()) BuildCatalogue();
    if (_key2ProductDefinitionDict.empty()) {
        return Log::Error("Product 配置表没有 {} 的可购买商品,无法初始化!", NameOf(_currentAppStore));
    }
    Store::Current().Initialize(*this, *this, _key2ProductDefinitionDict.values());
    _initing = true;
    if (V::logEnable()) Log::Info("成功发起IAP初始化!");
}

void VIAPModule::BuildCatalogue() {
    const std::string_view store = NameOf(_currentAppStore);
    const std::string column = Text::ToLower(store);
    for (int index = 0; const auto* row = V::RowDataByIndex<ProductRowBase>(index, {}, true); ++index) {
        const std::string* storeId = row->textColumn(column);
        // Null means that the table has no column for this store, which is an error; an empty text
        // means that this one product is not sold there.
        if (!storeId) {
            Log::Error("要支持 {} 商店,{} 并需定于 {} 字段……", store, Text::ClassName(typeid(*row)), column);
        } else if (storeId->empty()) {
            if (V::logEnable()) Log::Info("配置的Product {} 不在 {} 商店出售?", row->key, store);
        } else {
            // The row's key, written as text, is the id that comes back with the store's answers,
            // where it is parsed into the key again. The store's own id serves to find the
            // product.
            _key2ProductDefinitionDict.Add(row->key, {.id = std::to_string(row->key),
                                                      .storeSpecificId = *storeId,
                                                      .type = static_cast<ProductType>(row->productType),
                                                      .title = VTools::GetLanguageText(row->nameInShop),
                                                      .priceInDollars = row->listPrice()});
        }
    }
}

void VIAPModule::OnInitialized() {
    if (isDestroyed()) return;
    // Set before the event, so that a handler can already look up products or ask for a purchase.
    _inited = true;
    _initing = false;
    onInitialized.Raise(true);
    if (V::logEnable()) Log::Info("IAP 初始化成功!");
    StartNextPurchase();
}

void VIAPModule::OnInitializeFailed(InitializationFailureReason reason) {
    if (isDestroyed()) return;
    // Both flags must be down, or RequestInit would turn the retry away.
    _inited = _initing = false;
    onInitialized.Raise(false);
    Log::Warning("IAP 初始化失败,error {},1秒后重试……", NameOf(reason));
    V::CallBackModule().AddCallBack(kRetrySeconds, {*this, [this] {
                                                        // A purchase request may have started the
                                                        // initialisation again within that second.
                                                        if (!_inited && !_initing) RequestInit();
                                                    }});
}

const StoreProduct* VIAPModule::GetStoreProduct(int key) const {
    const ProductDefinition* definition = _inited ? _key2ProductDefinitionDict.Find(key) : nullptr;
    return definition ? Store::Current().FindProduct(definition->storeSpecificId) : nullptr;
}

void VIAPModule::RequestPurchasing(int productKey) {
    // Before initialisation a key is queued only once, so asking twice for product 5 leads to one
    // purchase. Afterwards each request counts, and the queue may hold 5, 5.
    if (_inited || std::ranges::count(_waitingPurchaseProductkeyList, productKey) == 0) {
        _waitingPurchaseProductkeyList.push_back(productKey);
    }
    _inited ? StartNextPurchase() : RequestInit();
}

void VIAPModule::StartNextPurchase() {
    if (_inPurchasingProductDef) return Log::Warning("上一笔订单正在进行,本次请求进入排队……");

    // A result's handler may itself start a purchase.
    while (!_waitingPurchaseProductkeyList.empty() && !_inPurchasingProductDef) {
        const int key = _waitingPurchaseProductkeyList.front();
        const StoreProduct* product = GetStoreProduct(key);
        if (product && product->availableToPurchase) {
            // The key stays at the head until the store answers; Dequeue then removes it.
            _inPurchasingProductDef = product->definition;
            return Store::Current().InitiatePurchase(*product);
        }

        product ? Log::Error("商品 {} 当前处于不可购买状态!", key) : Log::Error("无法找到 {} 的可购买商品配置!", key);
        // Removed before the event, because a handler that asks for another purchase would
        // otherwise meet the same key at the head and fail on it again.
        _waitingPurchaseProductkeyList.pop_front();
        onPurchaseResult.Raise(false, key, PurchaseFailureReason::ProductUnavailable);
    }
}

void VIAPModule::Dequeue(int productKey) {
    // Takes out the first match only, so a second request for the same product survives. A
    // purchase that was never queued in this run changes nothing.
    const auto found = std::ranges::find(_waitingPurchaseProductkeyList, productKey);
    if (found != _waitingPurchaseProductkeyList.end()) _waitingPurchaseProductkeyList.erase(found);
}

void VIAPModule::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    if (isDestroyed()) return;
    const std::string& id = product.definition.id;
    const std::optional<int> key = Text::ParseInt(id);

    if (_inPurchasingProductDef && _inPurchasingProductDef->id == id) {
        Log::Error("商品 {} 购买失败,error {}", id, NameOf(reason));
        key ? Dequeue(*key) : Log::Error("异常,无法解析的商品ID {}", id);
        _inPurchasingProductDef.reset();
    } else {
        Log::Error("商品 {} 购买失败,没有请求的交易哦! error {}", id, NameOf(reason));
        // With no purchase running, the failure goes to the log alone and no event is raised.
        if (!_inPurchasingProductDef) return;
    }
    // Key 0 stands for an id that could not be parsed.
    onPurchaseResult.Raise(false, key.value_or(0), reason);
    StartNextPurchase();
}

PurchaseProcessingResult VIAPModule::ProcessPurchase(const Purchase& purchase) {
    // Goods that were granted to a record which will never be written would be lost.
    if (isDestroyed() || !V::ArchiveModule().mayBeWritten()) return PurchaseProcessingResult::Pending;
    if (_inPurchasingProductDef && _inPurchasingProductDef->id == purchase.productId) _inPurchasingProductDef.reset();
    const int key = Text::ParseInt(purchase.productId).value_or(0);
    Dequeue(key);

    // The last run ended between saving these goods and telling the store.
    if (Prefs().GetString(kLastFulfilledKey) == purchase.transactionId) return ConfirmOnceStored();

    if (!ConsumeOnce(key, purchase)) {
        if (V::logEnable()) Log::Info("商品 {} 购买成功,处理失败,下一次游戏启动将会执行处理请求……", key);
        return PurchaseProcessingResult::Pending;
    }

    // Saved before the flush in ConfirmOnceStored, so that the goods and the transaction's mark
    // reach the disk together.
    V::ArchiveModule().SaveAll();
    if (V::logEnable()) Log::Info("商品 {} 购买成功,处理成功,订单顺利完成.", key);
    onPurchaseResult.Raise(true, key, PurchaseFailureReason::Unknown);
    return ConfirmOnceStored();
}

bool VIAPModule::ConsumeOnce(int productKey, const Purchase& purchase) {
    // Marked beforehand, because the fulfilment may write the save itself.
    const std::string previous = Prefs().GetString(kLastFulfilledKey);
    Prefs().SetString(kLastFulfilledKey, purchase.transactionId);

    bool isGranted = false;
    Guarded([&] { isGranted = DoConsumeProduct(productKey, purchase); });
    // A refused purchase must lose its mark, or its next delivery would be taken for granted
    // goods. If the mark was A and B is refused, it goes back to A, and B is tried again when it
    // returns.
    if (!isGranted) Prefs().SetString(kLastFulfilledKey, previous);
    return isGranted;
}

void VIAPModule::RequestRestoreTransactions() {
    // Before initialisation the request is dropped without an event, so a caller must not wait for
    // an answer.
    if (!_inited || isDestroyed()) return;
    Store::Current().RestoreTransactions({*this, [this](bool success) { onRestoreTransactions.Raise(success); }});
}

}  // namespace Trelix
