/*
 * Sends funnel steps: a key is looked up in the Hopper table, its row goes to the statistics
 * module and the session analytics, and its parameter is noted in the save so that it is not sent
 * again. The level functions only turn a level number into such a key, and a level outside their
 * maps sends nothing.
 */
#include "game/services/statistics/m_hopper_event.h"

#include "framework/tables/service_tables.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/services/statistics/m_statistics_module.h"
#include "platform/core/log.h"
#include "platform/services/analytics.h"

namespace Menagerie::MHopperEvent {
namespace {

const OrderedMap<int, int> _levelBegin2HopperKey{{1, 60002}, {2, 60015}, {3, 60022}};
const OrderedMap<int, int> _levelEnd2HopperKey{{1, 60007}, {2, 60017}, {3, 60023}};

/// The tutorial cannot reach this step without the other two.
constexpr int kCheckedStep = 60005;
constexpr std::array kStepsBeforeIt{60003, 60004};

const HopperRowData* RowOf(int key) {
    const auto* sheet = V::SheetData<HopperSheetData>();
    return sheet ? sheet->GetRowData(key) : nullptr;
}

// Only logs what is missing. An earlier step that was skipped is not sent late from here.
void CheckEarlierSteps(const MArchive& archive) {
    for (const int key : kStepsBeforeIt) {
        const HopperRowData* row = RowOf(key);
        if (!row) {
            Log::Error("{}的hopper表不存在{}", key, archive.firstLaunchVersion());
        } else if (!archive.hopperRecord().HasSentEvent(row->hopper_param)) {
            Log::Error("{}的hopper表数据没有发送过!{}", key, archive.firstLaunchVersion());
        }
    }
}

}  // namespace

void SendHopper(int key) {
    const HopperRowData* row = RowOf(key);
    MArchive& archive = M::Archive();
    // A repeat is recognised by hopper_param and not by the key, so two rows that share a
    // parameter count as one step.
    if (!row || archive.hopperRecord().HasSentEvent(row->hopper_param)) return;

    MStatisticsModule::ModuleInstance().SendHopperEvent(row->hopper_index, row->hopper_param);
    SessionAnalytics::Current().CustomEvent(std::to_string(row->hopper_index));
    archive.hopperRecord().AddSentEvent(row->hopper_param);
    // Reached only when this step is newly sent, as a repeat has returned above.
    if (key == kCheckedStep) CheckEarlierSteps(archive);
}

void SendBeginLevelHopper(int level) {
    if (const int* key = _levelBegin2HopperKey.Find(level)) SendHopper(*key);
}

void SendEndLevelHopper(int level) {
    if (const int* key = _levelEnd2HopperKey.Find(level)) SendHopper(*key);
}

}  // namespace Menagerie::MHopperEvent
