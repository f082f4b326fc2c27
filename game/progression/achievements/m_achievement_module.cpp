/*
 * Turns stage changes and building events into flags on the saved task records. DoStart creates
 * the records that the save lacks, follows each one that has a row, and then catches up with what
 * the save shows as done. The records answer with their own events, which move them from the
 * triggered list to the completed list and out of it. Receiving one task sets the triggers that
 * name it, and so the chain moves on.
 */
#include "game/progression/achievements/m_achievement_module.h"

#include "framework/assets/loading/v_scene_module.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/progression/achievements/m_achievement_data.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/log.h"

namespace Menagerie {
namespace {

// A higher level also counts: a goal of level 3 is met at level 5. Creation goals carry level 0,
// so there the key decides.
bool Meets(const MBuildingData& building, const AchievementGoal& goal) {
    return building.key() == goal.buildingKey && building.dataLevel() >= goal.level;
}

// The building's row names its scene, and that scene's records are searched. A missing row or
// scene means the goal is not met. Granted buildings count without having been bought.
bool IsMetInSave(const AchievementGoal& goal) {
    const BuildingRowData* row = V::RowData<BuildingRowData>(goal.buildingKey);
    const auto scene = row ? M::Archive().scenDict().GetData(row->scenID) : nullptr;
    if (!scene) return false;

    // A save made while a purchase was being tried out holds a record that nobody has paid for.
    return std::ranges::any_of(scene->buildingDict().GetDatas(goal.buildingKey), [&](const auto& building) {
        return (building->dataBought() || IsGrantedBuilding(*row)) && Meets(*building, goal);
    });
}

bool IsMetInSave(const AchievementTrigger& trigger) {
    if (trigger.kind == EAchievementTrigger::PassLevel) return M::ItemModule().GetGameStage() >= trigger.argument;
    if (trigger.kind != EAchievementTrigger::AchievementReceive) return false;

    const auto earlier = M::Archive().achievementDict().GetData(trigger.argument);
    // An earlier task that is not in the save counts as received. Otherwise a task waiting for a
    // removed one could never trigger.
    return !earlier || earlier->uiReceived();
}

/// Sets a flag for each of the record's triggers of that kind whose argument passes the test.
void Trigger(MAchievementData& record, EAchievementTrigger kind, const std::function<bool(int)>& isMet) {
    // When a record has one entry of this kind, a repeated event finds its flag set already and
    // changes nothing.
    for (const AchievementTrigger& trigger : record.triggers()) {
        if (trigger.kind == kind && isMet(trigger.argument)) record.TriggerCondition(kind);
    }
}

/// Sets a flag for each of the record's goals of that kind that the building meets.
void Complete(MAchievementData& record, EAchievementComplete kind, const MBuildingData& building) {
    for (const AchievementGoal& goal : record.goals()) {
        if (goal.kind == kind && Meets(building, goal)) record.CompleteCondition(kind);
    }
}

}  // namespace

MAchievementModule& M::AchievementModule() {
    return V::RequiredModule<MAchievementModule>();
}

// Completed tasks have left the searched list, so their buildings are no longer reported.
const MAchievementData* MAchievementModule::FindTaskFor(int buildingKey) const {
    const auto found =
        std::ranges::find_if(_triggeredList, [&](const auto& each) { return each->AsksFor(buildingKey); });
    return found != _triggeredList.end() ? found->get() : nullptr;
}

void MAchievementModule::Initialize() {
    VModule::Initialize();
    M::ItemModule().onItemChange.Subscribe(*this, [this](EItem item, int, int count) {
        if (item == EItem::GAMESTAGE) TMSG_PassLevel(count);
    });
    // The scene that is current already was entered before the subscription below, so it is hooked
    // up by hand. ListenTo accepts null.
    ListenTo(V::SceneMudule().currentScene());
    V::SceneMudule().onEnterScene.Subscribe(*this, [this](VScene& scene) { ListenTo(&scene); });
}

void MAchievementModule::DoStart() {
    VModule::DoStart();

    MMAchievementDataDict& saved = M::Archive().achievementDict();
    // Going by rows gives _records the order of the table. Each record is followed before the
    // catch-up steps, so that the events they cause reach the lists.
    for (const AchievementRowData& row : V::Rows<AchievementRowData>()) {
        if (!saved.HasData(row.key)) saved.AddData(std::make_shared<MAchievementData>(row.key));
        Follow(saved.GetData(row.key));
    }
    // These records have no row, so the loop above did not follow them. Once they are deleted, a
    // trigger that waits for one counts as met.
    for (const auto& record : saved.GetDatas()) {
        if (record->row()) continue;
        Log::Error("移除不存在的MAchievementData");
        saved.DelData(record);
    }

    // A task whose building already stands gets its completion flag here, even if it is not
    // triggered yet. The next step can then trigger and complete it in one call.
    CatchUpOnBuildings();
    CatchUpOnTriggers();
}

void MAchievementModule::Follow(const std::shared_ptr<MAchievementData>& record) {
    record->AdjustToRow();
    _records.push_back(record);
    // Changes made in an earlier session raise no event now, so the list is chosen from the saved
    // state. Untriggered and received records go into neither.
    if (record->triggered() && !record->uiReceived()) {
        (record->completed() ? _completeList : _triggeredList).push_back(record);
    }

    // Weak, or the record would keep itself alive through its own events.
    const std::weak_ptr weak = record;
    record->onTrigger.Subscribe(*this, [this, weak] { OnItemTrigger(weak.lock()); });
    record->onComplete.Subscribe(*this, [this, weak] { OnItemComplete(weak.lock()); });
    record->onReceive.Subscribe(*this, [this, weak] { OnItemReceive(weak.lock()); });
}

// Null and scenes of another type fail the cast and are passed over.
void MAchievementModule::ListenTo(VScene* scene) {
    auto* zoo = dynamic_cast<MBussinessScene*>(scene);
    if (!zoo) return;

    zoo->onBuildBuildingModel.Subscribe(*this, [this](MBuildingModel& model) { CMSG_CreateBuildingModel(model); });
    zoo->onUpgradeBuildingModel.Subscribe(*this, [this](MBuildingModel& model) { CMSG_BuildingModelUpGrade(model); });
}

void MAchievementModule::CatchUpOnBuildings() {
    for (const auto& record : _records) {
        if (record->completed()) continue;
        for (const AchievementGoal& goal : record->goals()) {
            // The fix argument matters for a record whose flags are all set though it is not
            // marked as completed. No flag is left to set, so without it the state would not be
            // tested again.
            if (IsMetInSave(goal)) record->CompleteCondition(goal.kind, true);
        }
    }
}

void MAchievementModule::CatchUpOnTriggers() {
    for (const auto& record : _records) {
        if (record->triggered()) continue;
        for (const AchievementTrigger& trigger : record->triggers()) {
            // This also serves a task added to the table after the one it waits for was received.
            // That event will not come again, but the save still tells.
            if (IsMetInSave(trigger)) record->TriggerCondition(trigger.kind);
        }
    }
}

// Callers in this module loop over _records, so changing the other lists in the middle of a loop
// is no problem. The list is updated before the event, and subscribers find the record in it.
void MAchievementModule::OnItemTrigger(const std::shared_ptr<MAchievementData>& record) {
    _triggeredList.push_back(record);
    onTrigger.Raise(*record);
}

void MAchievementModule::OnItemComplete(const std::shared_ptr<MAchievementData>& record) {
    std::erase(_triggeredList, record);
    _completeList.push_back(record);
    onComplete.Raise(*record);
}

void MAchievementModule::OnItemReceive(const std::shared_ptr<MAchievementData>& record) {
    std::erase(_completeList, record);
    for (const auto& other : _records) {
        // The next task may have its completion flags already, in which case it triggers and
        // completes within this loop.
        Trigger(*other, EAchievementTrigger::AchievementReceive, [&](int key) { return key == record->key(); });
    }
}

void MAchievementModule::TMSG_PassLevel(int stage) {
    for (const auto& record : _records) {
        // Comparing with <= covers skipped stages: a jump from 3 to 6 meets triggers for 4, 5 and
        // 6.
        Trigger(*record, EAchievementTrigger::PassLevel, [stage](int needed) { return needed <= stage; });
    }
}

void MAchievementModule::CMSG_CreateBuildingModel(const MBuildingModel& model) {
    // Untriggered records are told as well, so a building created ahead of its task is remembered.
    for (const auto& record : _records) Complete(*record, EAchievementComplete::CreateBuilding, *model.data());
}

void MAchievementModule::CMSG_BuildingModelUpGrade(const MBuildingModel& model) {
    // The level is read from the model's data, so the upgrade has to be stored there before the
    // event is raised.
    for (const auto& record : _records) Complete(*record, EAchievementComplete::BuildingUpgrade, *model.data());
}

}  // namespace Menagerie
