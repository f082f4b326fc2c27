#pragma once

#include <optional>
#include <string>

#include "game/foundation/menagerie.h"
#include "platform/core/date_time.h"

namespace Platform {
class FieldVisitor;
struct FieldPath;
}  // namespace Platform

namespace Trelix {
struct WorkshopRowData;
}

namespace Menagerie {

/// The design house's slots. The first is free.
enum class MBluePrintID { One = 1, Two = 2, Three = 3 };
/// The last slot. They are numbered from `One` on without a gap, so a slot added to the enum moves this: a save keeps
/// a record of each slot up to here, and of no other.
constexpr MBluePrintID kLastBluePrintID = MBluePrintID::Three;

/// Whether a saved slot id is one of the design house's slots.
constexpr bool IsBluePrintID(int id) {
    return id >= static_cast<int>(MBluePrintID::One) && id <= static_cast<int>(kLastBluePrintID);
}

/// One unlocked slot of the design house, and the research in it. Its end is a date, so it runs while the game is
/// closed.
struct MBluePrintData {
public:
    explicit MBluePrintData(int id = 1) : _id(id) {}

    MBluePrintID BluePrintID() const { return static_cast<MBluePrintID>(_id); }
    int PreWorkShopID() const { return _preWorkShopID; }
    int Speed() const { return _speed; }
    /// Whether the end has been noticed; `hasEnded` also asks the clock.
    bool iSfinished() const { return _finished; }
    /// Whether the slot has yet to celebrate the end.
    bool canPlayanim() const { return _canPlayanim; }
    void SetCanPlayanim(bool canPlay) { _canPlayanim = canPlay; }

    bool isEmpty() const { return _preWorkShopID <= 0; }
    bool isRunning() const { return timeLeft() > TimeSpan(); }
    /// The building waits to be collected.
    bool hasEnded() const { return !isEmpty() && !isRunning(); }
    /// The blueprint in the slot; null when there is none.
    const WorkshopRowData* row() const;

    /// The date of the end, unless the slot is empty. One that cannot be read lies an hour back.
    std::optional<DateTime> Try2GetRemainTime() const;
    /// Zero unless a research is running.
    TimeSpan timeLeft() const;
    /// The share of the work still to do, from 1 to 0. A speed-up leaves it as it is.
    float remainingFraction() const;
    /// The dollars that finish it now: a quarter of its cost for each quarter not yet done.
    int finishPrice() const;
    /// The dollars that cancelling gives back.
    int refund() const;

    /// False when the slot is taken.
    bool BeginNewBluePrintData(const WorkshopRowData& row);
    /// Halves the time left, once for each research.
    bool AddSpeed();
    void SetFinish();
    /// Empties the slot, and gives the key of the blueprint that was in it, or -1.
    int FinishPreBluePrintData();
    /// Empties the slot; false unless a research is running.
    bool CancelPreBlurPrintData();

    /// Of a damaged save: the speed back to plain or doubled.
    void MendAfterReading(const FieldPath& path);

    void Fields(FieldVisitor& field);

private:
    int _id;
    int _preWorkShopID = 0;
    std::string _beginTime;
    std::string _remainTime;  ///< The *end* of the research; stored saves use this name.
    int _speed = 1;
    bool _finished = false;
    bool _canPlayanim = true;
};

}  // namespace Menagerie
