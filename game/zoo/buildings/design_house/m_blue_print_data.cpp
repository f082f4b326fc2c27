/*
 * Keeps the state of one blueprint's research and derives time, price and refund from it. The end
 * time is stored as text and the rest is worked out against the clock on request, so nothing has
 * to tick. BeginNewBluePrintData fills the record, AddSpeed or SetFinish bring the end forward,
 * and FinishPreBluePrintData empties it for the next blueprint.
 */
#include "game/zoo/buildings/design_house/m_blue_print_data.h"

#include <algorithm>
#include <cmath>

#include "framework/core/v.h"
#include "framework/tables/building_tables.h"
#include "platform/core/fields.h"
#include "platform/core/keep_in_range.h"

namespace Menagerie {

const WorkshopRowData* MBluePrintData::row() const {
    return isEmpty() ? nullptr : V::RowData<WorkshopRowData>(_preWorkShopID);
}

std::optional<DateTime> MBluePrintData::Try2GetRemainTime() const {
    if (isEmpty()) return std::nullopt;
    // An unreadable end time counts as an hour ago, so the research has no time left instead of
    // running on.
    return DateTime::Parse(_remainTime).value_or(Clock::Now() - TimeSpan::FromHours(1));
}

TimeSpan MBluePrintData::timeLeft() const {
    const std::optional<DateTime> end = Try2GetRemainTime();
    if (!end || _finished) return {};
    return std::max(*end - Clock::Now(), TimeSpan());
}

float MBluePrintData::remainingFraction() const {
    const WorkshopRowData* blueprint = row();
    if (!blueprint) return 0;

    // Time left times speed gives the work left: 900 seconds at speed 2 are 1800, half of a
    // blueprint that takes 3600.
    const float workLeft = static_cast<float>(timeLeft().totalSeconds()) * static_cast<float>(_speed);
    return std::clamp(workLeft / static_cast<float>(blueprint->time), 0.0f, 1.0f);
}

int MBluePrintData::finishPrice() const {
    // Charged by started quarters: with 0.3 left and a cost of 10, two quarters give (20 + 3) / 4
    // = 5. An empty record has no quarters, so row() is not followed when null.
    const int quarters = static_cast<int>(std::ceil(remainingFraction() * 4));
    return quarters == 0 ? 0 : (quarters * row()->cost + 3) / 4;  // Rounded up.
}

int MBluePrintData::refund() const {
    const WorkshopRowData* blueprint = row();
    // Rounded down: a quarter left of a cost of 10 gives back 2.
    return blueprint ? static_cast<int>(remainingFraction() * static_cast<float>(blueprint->cost)) : 0;
}

bool MBluePrintData::BeginNewBluePrintData(const WorkshopRowData& row) {
    if (!isEmpty()) return false;

    const DateTime now = Clock::Now();
    _preWorkShopID = row.key;
    _beginTime = now.ToString();
    _remainTime = now.AddSeconds(row.time).ToString();
    _speed = 1;
    _finished = false;
    _canPlayanim = true;
    return true;
}

bool MBluePrintData::AddSpeed() {
    if (_speed != 1 || !isRunning()) return false;

    _speed = 2;
    // With 600 seconds left the end moves to 300 from now. As the speed doubles too,
    // remainingFraction stays the same.
    _remainTime = Clock::Now().AddSeconds(timeLeft().totalSeconds() / 2).ToString();
    return true;
}

void MBluePrintData::SetFinish() {
    // The blueprint's key is kept, for FinishPreBluePrintData to return.
    _finished = true;
    _remainTime = Clock::Now().ToString();
}

int MBluePrintData::FinishPreBluePrintData() {
    if (isEmpty()) return -1;

    _beginTime.clear();
    _remainTime.clear();
    _speed = 1;
    _finished = false;
    return std::exchange(_preWorkShopID, -1);
}

bool MBluePrintData::CancelPreBlurPrintData() {
    if (!isRunning()) return false;

    // Empties the record, so refund() must be read beforehand; afterwards it gives 0.
    FinishPreBluePrintData();
    return true;
}

void MBluePrintData::MendAfterReading(const FieldPath& path) {
    KeepInRange(FieldPath{&path, "_speed"}, _speed, 1, 2);
    // Research that began now would end no later than its time in the table.
    if (const WorkshopRowData* blueprint = row(); blueprint && !isEmpty()) {
        KeepNoLaterThan(FieldPath{&path, "_remainTime"}, _remainTime, Clock::Now().AddSeconds(blueprint->time));
    }
}

void MBluePrintData::Fields(FieldVisitor& field) {
    field("_id", _id);
    field("_preWorkShopID", _preWorkShopID);
    field("_beginTime", _beginTime);
    field("_remainTime", _remainTime);
    field("_speed", _speed);
    field("_finished", _finished);
    field("_canPlayanim", _canPlayanim);
}

}  // namespace Menagerie
