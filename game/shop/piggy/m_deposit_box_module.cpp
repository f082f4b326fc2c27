/*
 * Keeps the piggy bank's balance, tier and buy window, with the saved part in the archive.
 * Deposits raise the balance and open the window at the tier's minimum; DoUpdate then reports the
 * time left and ends the window when it has run out. A purchase and an expiry both finish in
 * EndDeposition, which resets the state before telling listeners.
 */
#include "game/shop/piggy/m_deposit_box_module.h"

#include <cmath>

#include "framework/tables/shop_tables.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/services/analytics/m_ga_analysis.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

constexpr int kFramesBetweenChecks = 60;

}  // namespace

MDepositBoxModule& M::DepositBoxModule() {
    return V::RequiredModule<MDepositBoxModule>();
}

bool MDepositBoxModule::IsDepositBoxOpen() {
    return M::OpenModule().HasFunction(EFunction::OpenDepositbox);
}

void MDepositBoxModule::Initialize() {
    VModule::Initialize();
    _endTime = M::Archive().GetDepositBoxBeginTime();
    // Not saved itself, but derived from the balance.
    IsInDepositing = GetDepositBoxDollar() > 0;
}

void MDepositBoxModule::DoUpdate() {
    VModule::DoUpdate();
    // The test for an unset end time matters: without it a balance still below the minimum would
    // count as expired and be wiped.
    if (Time::frameCount() % kFramesBetweenChecks != 0 || !IsInDepositing || _endTime == DateTime()) return;

    const TimeSpan left = timeLeft();
    // A window that ran out between runs is negative at the first check and ends there.
    if (left >= TimeSpan{}) return onDepositionTimeDown.Raise(true, left);

    if (V::logEnable()) Log::Info("存钱罐的时间到了");
    EndDeposition();
}

TimeSpan MDepositBoxModule::timeLeft() const {
    return _endTime - MArchive::now();
}

bool MDepositBoxModule::IsFull() const {
    const DepositboxRowData* tier = GetPreDepositData();
    return tier && GetDepositBoxDollar() >= tier->maxValue;
}

int MDepositBoxModule::GetDepositBoxDollar() const {
    return M::Archive().GetDepositBoxDollar();
}

int MDepositBoxModule::GetDepositIndex() const {
    return M::Archive().GetDepositIndex();
}

const std::vector<const DepositboxRowData*>& MDepositBoxModule::dataList() const {
    if (!_dataList.empty()) return _dataList;

    for (const DepositboxRowData& row : V::Rows<DepositboxRowData>()) _dataList.push_back(&row);
    std::ranges::stable_sort(_dataList, {}, &DepositboxRowData::sortIndex);
    if (_dataList.empty()) Log::Error("没有DepositboxRowData的数据");
    return _dataList;
}

const DepositboxRowData* MDepositBoxModule::GetPreDepositData() const {
    const auto& tiers = dataList();
    if (tiers.empty()) return nullptr;
    if (GetDepositIndex() < 0) {
        Log::Error("DepositboxRowData输入错误的index的数据");
        return nullptr;
    }
    // An index past the table means the last tier: with five tiers, index 7 gives the fifth.
    return tiers[std::min<std::size_t>(GetDepositIndex(), tiers.size() - 1)];
}

int MDepositBoxModule::AddDepositBoxByBaseDollar(int baseDollar) {
    const DepositboxRowData* tier = GetPreDepositData();
    if (!tier) return 0;

    // Rounded up: a ratio of 0.25 on 10 dollars gives 3.
    const int share = static_cast<int>(std::ceil(std::abs(tier->ratio) * baseDollar));
    // Read before the deposit changes the balance. With room for 2, a share of 3 returns 2.
    const int room = tier->maxValue - GetDepositBoxDollar();
    AddDepositBox(share);
    return std::min(share, room);
}

void MDepositBoxModule::AddDepositBox(int dollars) {
    const DepositboxRowData* tier = GetPreDepositData();
    if (!tier) return;

    const int total = M::Archive().AddDepositBoxDollar(dollars, tier->maxValue);
    IsInDepositing = true;
    // A window that is already running keeps its end time, so further deposits don't prolong it.
    if (total < tier->minValue || timeLeft() >= TimeSpan{}) return;

    _endTime = MArchive::now() + TimeSpan::FromMinutes(tier->duration);
    M::Archive().SetDepositBoxBeginBuyTime(_endTime);
    onDepositionTimeDown.Raise(true, timeLeft());
}

void MDepositBoxModule::AddDepositIndex() {
    // The signed size keeps an empty list from wrapping around: it compares with -1.
    if (GetDepositIndex() < std::ssize(dataList()) - 1) M::Archive().AddDepositIndex();
    EndDeposition();
}

void MDepositBoxModule::EndDeposition() {
    IsInDepositing = false;
    _endTime = {};
    M::Archive().RestDespositBoxData();
    onDepositionTimeDown.Raise(false, {});
}

void MDepositBoxModule::Report(const std::string& action) const {
    // Full is tested first, since a full piggy bank is usually buyable as well.
    const char* state = IsFull() ? "Full.level" : IsDepositBoxBuyable() ? "Ready.level" : "Not.ready.level";
    MGAAnalysis::LogGAPiggyBankEvent(SaturatingAdd(GetDepositIndex(), 1), action, state);
}

}  // namespace Menagerie
