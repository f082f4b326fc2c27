#pragma once

#include "framework/core/v_module.h"
#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"
#include "platform/core/event.h"

namespace Trelix {
struct GradeRowData;
struct ItemRowData;
}  // namespace Trelix

namespace Menagerie {

struct MItemData;

/// The only place where counts change: currencies, boosters, experience, the player level and the game stage.
/// Counts may go below zero, so check the balance before spending.
class MItemModule : public VModule {
public:
    /// The item, its old count and its new count, raised inside the change.
    Event<EItem, int, int> onItemChange;

    /// 0 for an item that the save does not know.
    int GetItemNum(EItem item) const;

    int GetGold() const { return GetItemNum(EItem::GOLD); }
    int GetDollar() const { return GetItemNum(EItem::DOLLAR); }
    int GetTicket() const { return GetItemNum(EItem::TICKET); }
    int GetLevel() const { return GetItemNum(EItem::LEVEL); }
    int GetGameStage() const { return GetItemNum(EItem::GAMESTAGE); }
    int GetHINT_FUN() const { return GetItemNum(EItem::HINT_FUN); }
    int GetSHUFFLE_FUN() const { return GetItemNum(EItem::SHUFFLE_FUN); }
    int GetFIREWORK_FUN() const { return GetItemNum(EItem::FIREWORK_FUN); }
    int GetCLEAN_FUN() const { return GetItemNum(EItem::CLEAN_FUN); }

    /// Adds `value`, which for experience may raise the level. With `isInit` it becomes the count instead, and no event
    /// is raised. A value of 0 does nothing either way.
    void ModifyItemNum(EItem item, int value, bool isInit = false);
    /// Adds `delta` and reports it to the statistics with its reason.
    void ModifyItemNumWithEResourceStatisticsServer(EItem item, int delta, EResourcePointKey reason, int parameter);
    /// The same for gold spent on a building, which also counts for the daily tasks. Any other item is refused.
    void CostGoldForBuilding(EItem item, int delta, EResourcePointKey reason, int parameter);

    /// Null when the Item table lacks it.
    static const ItemRowData* RowOf(EItem item);
    static const ItemRowData* goldRow() { return RowOf(EItem::GOLD); }
    static const ItemRowData* dollarRow() { return RowOf(EItem::DOLLAR); }
    /// The Grade row of the player's level, or the nearest there is; null for an empty table.
    const GradeRowData* gradeRow() const;

    void DoStart() override;

private:
    void GainExperience(MItemData& experience, int oldCount);
};

}  // namespace Menagerie
