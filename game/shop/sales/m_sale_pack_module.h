#pragma once

#include "framework/core/v_module.h"
#include "game/foundation/items/e_item.h"
#include "game/shop/sales/m_sale_group.h"
#include "platform/core/ordered_map.h"

namespace Trelix {
class VScene;
}

namespace Menagerie {

class MBuildingModel;

/// Owns the sale groups, tells them what happens in the game, and keeps the attention mark of the home screen's
/// sale-pack button. Until `Init` it has nothing on offer.
class MSalePackModule final : public VModule {
public:
    /// Turns on the sale packs' trace in the log.
    static constexpr bool LOGOPEN = false;

    /// Whether any pack is on offer, when one has begun or ended.
    Event<bool> onShowingSalePackCountChange;
    /// Whether the attention mark should show. Raised every second, and the marks only move while somebody listens.
    Event<bool> onSalepackMarkChanged;

    // For the groups.
    Event<int, bool> onPurchaseResult;
    Event<int> onTriggerGameStage;
    Event<> onStartGame;
    Event<> onDeadStalemate;
    Event<int, int> onBuildingLevelChange;

    /// Once the zoo has loaded. A second call does nothing.
    void Init();

    /// Starts the first pack that is due, and gives its key.
    std::optional<int> TryPopSalePack();
    /// In the order in which the groups were made.
    std::vector<MSalePackMsg> GetAllShowingSalePackMsgList() const;
    /// The pack that the attention mark stands for, or -1: one that suits a scarce item, else one about to end.
    int IsMarkable() const;
    /// Where the panel opens when it is given no pack.
    int GetFocusKey() const { return IsMarkable(); }

    /// `restore` is for a product that was owned already.
    void NotifyPurchasResult(int productKey, bool restore) { onPurchaseResult.Raise(productKey, restore); }
    void NotifyStartGame() { onStartGame.Raise(); }
    void NotifyDeadStalemate() { onDeadStalemate.Raise(); }
    void UpdateWhenSalePackCountChanged();

    void DoDestroy() override;

private:
    void InitSaleGroupMGRS(int stage);
    void InitAttentionMarks();
    void OnEnterScene(VScene* scene);
    void NotifyBuildingLevelChange(const MBuildingModel& model);
    void OnItemChange(EItem item, int count);
    void OnCheckItemResource(EItem item, int count, bool isStart);
    std::optional<int> BestPackFor(EItem item) const;
    void MSalePackModuleTimebeat();
    std::optional<int> TryToGetSalePackThatIsNearToEnd() const;

    std::vector<std::unique_ptr<MSaleGroup>> mSaleGroupList;
    bool _inited = false;
    OrderedMap<EItem, int> _eItemToAttentionMark;  ///< The count at or below which an item is scarce.
    OrderedMap<EItem, int> _eItemToKey;
    int _timeoutKey = MSaleGroupArgs::kNoPack;
    int limitMinutes = 2;
};

}  // namespace Menagerie
