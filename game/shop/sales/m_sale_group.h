#pragma once

#include <optional>

#include "game/shop/sales/sale_save_records.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"

namespace Menagerie {

class MSaleGroup;

/// A pack that is on offer now.
struct MSalePackMsg {
    int salePackKey = 0;
    MSaleGroup* saleGroup = nullptr;  ///< Lives as long as the sale-pack module.
};

/// A family of sale packs, of which at most one is on offer at a time.
class MSaleGroup : public Owner {
public:
    explicit MSaleGroup(std::shared_ptr<MSaleGroupArgs> args) : _mSaleGroupArgs(std::move(args)) {}

    /// Each second while a pack shows: its key, whether its time still runs, and what is left. A purchase ends it
    /// silently.
    Event<int, bool, TimeSpan> onTimeCountDown;

    ESaleGroup GetESaleGroup() const { return static_cast<ESaleGroup>(_mSaleGroupArgs->groupId); }

    virtual std::optional<MSalePackMsg> GetShowingSalePackMsg() = 0;
    virtual std::optional<TimeSpan> TryToGetRemainTime() const = 0;
    /// The pack to pop up now, if any. Unless the group is cooling down, this uses up its queue.
    virtual std::optional<int> TryGetPopablePack() = 0;
    /// Pops that pack up: starts its time, unless that runs already, and the group's cool-down.
    virtual void SetCurrentPackArgs(int key, DateTime time) = 0;

protected:
    const std::shared_ptr<MSaleGroupArgs> _mSaleGroupArgs;
};

}  // namespace Menagerie
