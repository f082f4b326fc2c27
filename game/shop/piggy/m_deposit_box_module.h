#pragma once

#include "framework/core/v_module.h"
#include "game/foundation/menagerie.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"

namespace Trelix {
struct DepositboxRowData;
}

namespace Menagerie {

/// The piggy bank. Wins fill it; from its tier's minimum on it can be bought for a limited time, after which it is
/// emptied. Each purchase leads to the next tier.
class MDepositBoxModule final : public VModule {
public:
    /// True and the time left, about every second while it can be bought; false once when it has been emptied.
    Event<bool, TimeSpan> onDepositionTimeDown;

    /// Whether the feature is unlocked.
    static bool IsDepositBoxOpen();

    bool IsDepositBoxBuyable() const { return timeLeft() > TimeSpan{}; }
    /// Of the buy window; not above zero without one.
    TimeSpan timeLeft() const;
    bool IsFull() const;
    int GetDepositBoxDollar() const;
    int GetDepositIndex() const;
    /// The present tier; null, with an error, for an empty table or a negative saved index.
    const DepositboxRowData* GetPreDepositData() const;

    /// Saves the tier's share of a level's reward, and returns what fitted.
    int AddDepositBoxByBaseDollar(int baseDollar);
    void AddDepositBox(int dollars);
    /// After a purchase: the next tier, empty. The last one repeats.
    void AddDepositIndex();
    void EndDeposition();

    /// Tells the analytics of that action, with the tier and how full it is.
    void Report(const std::string& action) const;

    void Initialize() override;
    void DoUpdate() override;

private:
    /// In ascending `sortIndex`.
    const std::vector<const DepositboxRowData*>& dataList() const;

    bool IsInDepositing = false;
    DateTime _endTime;  ///< `DateTime()` while there is no buy window.
    mutable std::vector<const DepositboxRowData*> _dataList;
};

}  // namespace Menagerie
