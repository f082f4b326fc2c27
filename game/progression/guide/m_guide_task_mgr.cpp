/*
 * Decides which guide steps are ready to be shown and which are finished with, from the save, the
 * table and the game's events. Init first matches the save with the table and archives dead steps,
 * then lists the rest by trigger condition, and only then feeds in current values and subscribes.
 * Later events update the steps listed under their condition, and QueueOrUnqueue passes the result
 * to the guide module. Archiving instead walks all active steps through ArchiveWhere.
 * Subscriptions to the zoo belong to `_inZoo`, the others to the manager itself.
 */
#include "game/progression/guide/m_guide_task_mgr.h"

#include "framework/assets/loading/v_scene_module.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/progression/guide/m_guide_tools.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/text.h"

namespace Menagerie {
namespace {

using Trigger = EGuideTriggerCondition;
using Compare = IntComparator::CompareType;

// The default comparison also lets an optional of this type be compared with a plain value, as
// AC_OnArchiveBuildLevel does.
struct BuildingAtLevel {
    int key;
    int level;

    bool operator==(const BuildingAtLevel&) const = default;
};

/// The step whose completion archives this one, if that is its rule.
std::optional<int> ArchivingStepOf(const MGuideData& step) {
    if (!step.HasArchiveCondition(EGuideArchiveCondition::TaskFinish)) return std::nullopt;
    return Text::ParseInt(step.row()->archiveParam);
}

// The parameter must be exactly two numbers joined by `~`: "7~3" means building 7 at level 3.
// Anything else, such as "7", yields nothing, and no building will archive the step.
std::optional<BuildingAtLevel> ArchivingBuildingOf(const MGuideData& step) {
    if (!step.HasArchiveCondition(EGuideArchiveCondition::BuildLevel)) return std::nullopt;
    const std::vector<std::string> parts = Text::Split(step.row()->archiveParam, '~');
    if (parts.size() != 2) return std::nullopt;

    const std::optional<int> key = Text::ParseInt(parts[0]);
    const std::optional<int> level = Text::ParseInt(parts[1]);
    if (!key || !level) return std::nullopt;
    return BuildingAtLevel{*key, *level};
}

/// Nothing while the player has no such building.
std::optional<int> SavedLevelOf(int buildingKey) {
    const BuildingRowData* row = V::RowData<BuildingRowData>(buildingKey);
    if (!row) {
        Log::Error("任务索引BuildUnlock = {}不存在", buildingKey);
        return std::nullopt;
    }
    // The scene or the building may be absent from the save. Both give an empty result, which is
    // not the same as level 0.
    const auto scene = M::Archive().scenDict().GetData(row->scenID);
    const auto building = scene ? scene->buildingDict().GetData(buildingKey) : nullptr;
    return building ? std::optional(building->dataLevel()) : std::nullopt;
}

// A step that the save does not hold counts as over, so a chain that leads to one ends there.
bool IsOver(const GuideStep& step) {
    return !step || step->IsArchived();
}

}  // namespace

// The launch.

void MGuideTaskMgr::Init() {
    MGuideDataDict& saved = M::Archive().guideDict();
    AdoptSavedSteps(saved);
    for (const GuideStep& step : _allActiveData) step->CheckSelf();
    for (const GuideStep& step : _allActiveData) TryArchiveUnUsableGuide(step, saved);
    // They must be gone before ArchiveOrphans runs, or it could archive them a second time.
    std::erase_if(_allActiveData, IsOver);
    ArchiveOrphans(saved);

    // Listed only after the clean-up, so steps found dead there receive no triggers. A step with
    // several conditions stands in several lists.
    for (const GuideStep& step : _allActiveData) {
        for (const Trigger condition : step->GetTriggerConditions()) _trigger2Data[condition].push_back(step);
    }

    MItemModule& items = M::ItemModule();
    // Fed in by hand, so that a step whose condition already holds at launch need not wait for the
    // next change.
    TC_OnEItemChange(EItem::GAMESTAGE, items.GetGameStage());
    TC_OnEItemChange(EItem::GOLD, items.GetGold());
    items.onItemChange.Subscribe(*this, [this](EItem item, int, int count) { TC_OnEItemChange(item, count); });

    EvaluateSavedBuildings(Trigger::BuildLevel, "BuildLevel");
    EvaluateSavedBuildings(Trigger::BuildLevelLessN, "BuildLevelLessN");
    _guideModule.OnGuideDataComplete.Subscribe(*this, [this](int key) { AC_OnGuideDataArchive(key); });
    ArchiveBySavedBuildings();

    V::SceneMudule().onEnterScene.Subscribe(*this, [this](VScene& scene) { OnEnterScene(scene); });
    V::SceneMudule().onLeaveScene.Subscribe(*this, [this](VScene& scene) { OnLeaveScene(scene); });
    // If the zoo is already up, its entry went by before the subscription, so the handler is
    // called directly.
    if (MBussinessScene* zoo = MBussinessScene::Current()) OnEnterScene(*zoo);
}

void MGuideTaskMgr::Dodestroy() {
    // The zoo's subscriptions have an owner of their own, so ending this object's life alone would
    // leave them.
    _inZoo.EndLife();
    EndLife();
}

void MGuideTaskMgr::AdoptSavedSteps(MGuideDataDict& saved) {
    // Rows new to the table get a fresh saved step first, so the loop below sees old and new steps
    // alike.
    for (const GuideRowData& row : V::Rows<GuideRowData>()) {
        if (!saved.HasData(row.key)) saved.AddData(std::make_shared<MGuideData>(row.key));
    }
    for (const GuideStep& step : saved.GetAllGuideDatas()) {
        // Tested before the row, so an archived step stays in the save even when its row has left
        // the table.
        if (step->IsArchived()) continue;
        if (step->row()) {
            _allActiveData.push_back(step);
        } else {
            Log::Warning("游戏的某条引导被删除了,删除关于这条引导的数据");
            MGuideTools::Trace("删除引导key = {}", step->key());
            saved.DelData(step);
        }
    }
}

/// The rest of a chain that the last run left half done can no longer be reached.
void MGuideTaskMgr::TryArchiveUnUsableGuide(GuideStep step, const MGuideDataDict& saved) {
    // Follows `nextID` for as long as the step before is over. If 10 is archived, 11 has contact
    // 10 and 12 has contact 11, then archiving 11 makes 12 unreachable as well, and it goes in the
    // next round. A missing next step ends the walk.
    while (!IsOver(step)) {
        const GuideRowData& row = *step->row();
        if (row.priority >= 0 || row.contactID <= 0 || !IsOver(saved.GetData(row.contactID))) return;

        step->ForceArchive();
        step = saved.GetData(row.nextID);
    }
}

/// An orphan waits for the completion of a step that will never be shown.
void MGuideTaskMgr::ArchiveOrphans(const MGuideDataDict& saved) {
    // Archiving one orphan can make another, so passes repeat until one removes nothing. Say 5
    // awaits 4, 4 awaits the finished 3, and 5 is listed first: the first pass takes 4, the second
    // takes 5, and the third finds nothing.
    do {
        for (const GuideStep& step : _allActiveData) {
            const std::optional<int> awaited = ArchivingStepOf(*step);
            if (!awaited || !IsOver(saved.GetData(*awaited))) continue;

            step->ForceArchive();
            Log::Warning("强制归档任务 = {}", step->key());
        }
    } while (std::erase_if(_allActiveData, IsOver) > 0);
}

void MGuideTaskMgr::EvaluateSavedBuildings(Trigger condition, std::string_view conditionName) {
    for (const GuideStep& step : _trigger2Data.ValueOr(condition)) {
        const std::optional<int> building = step->TriggerParam(Trigger::BuildID);
        if (!building) {
            // A level condition is useless without a `BuildID` parameter that says whose level is
            // meant.
            Log::Error("任务索引{}不具备BuildUnlock", conditionName);
        } else if (const std::optional<int> level = SavedLevelOf(*building)) {
            // This updates all steps of that building, so several steps on one building merely
            // repeat the same result.
            TC_OnTriggerBuildLevel(condition, *building, *level);
        }
    }
}

void MGuideTaskMgr::ArchiveBySavedBuildings() {
    ArchiveWhere([](const MGuideData& step) {
        const std::optional<BuildingAtLevel> awaited = ArchivingBuildingOf(step);
        // The level must match exactly: a step that awaits level 3 is not archived by a building
        // already at 4. A building not in the save has an empty level, which equals no number.
        return awaited && SavedLevelOf(awaited->key) == awaited->level;
    });
}

// The zoo.

void MGuideTaskMgr::OnEnterScene(VScene& scene) {
    auto* zoo = dynamic_cast<MBussinessScene*>(&scene);
    if (!zoo) return;

    // Dropping what an earlier visit subscribed keeps one upgrade from being handled twice.
    _inZoo.Renew();
    // Triggers come before archiving, so a step that the same level both triggers and archives is
    // taken out of the queue again.
    const auto onShown = [this](MBuildingModel& model) {
        TC_OnBuildLevel(model);
        AC_OnBuildLevel(model);
    };
    zoo->onUpgradeBuildingModel.Subscribe(_inZoo, onShown);
    // A new building is at level 0 from now on, and not only from the next launch.
    zoo->onBuildBuildingModel.Subscribe(_inZoo, onShown);
}

void MGuideTaskMgr::OnLeaveScene(const VScene& scene) {
    if (dynamic_cast<const MBussinessScene*>(&scene)) _inZoo.Renew();
}

// Triggers.

void MGuideTaskMgr::TC_OnEItemChange(EItem item, int count) {
    if (item == EItem::GOLD) TC_OnTriggerIntEitem(count, Trigger::Gold, IntComparator(Compare::GreatOrEqual));
    if (item == EItem::DOLLAR) TC_OnTriggerIntEitem(count, Trigger::DOLLAR, IntComparator(Compare::GreatOrEqual));
    // Equality means that this trigger stops holding once the stage moves on.
    if (item == EItem::GAMESTAGE) TC_OnTriggerIntEitem(count, Trigger::GameStage, IntComparator(Compare::Equal));
}

void MGuideTaskMgr::TC_OnTriggerIntEitem(int count, Trigger condition, IntComparator comparator) {
    for (const GuideStep& step : _trigger2Data.ValueOr(condition)) {
        const std::optional<int> threshold = step->TriggerParam(condition);
        if (!threshold) {
            Log::Warning("是不是搞错了任务索引");
            continue;
        }
        // The value is written whether true or false, so a step can leave the queue again when the
        // count changes.
        step->UpdateTriggerConditionValue(condition, comparator.Compare(*threshold, count));
        QueueOrUnqueue(step);
    }
}

void MGuideTaskMgr::TC_OnBuildLevel(const MBuildingModel& model) {
    // One new level can fulfil one condition and end the other, so both are evaluated each time.
    for (const Trigger condition : {Trigger::BuildLevel, Trigger::BuildLevelLessN}) {
        TC_OnTriggerBuildLevel(condition, model.key(), model.data()->dataLevel());
    }
}

void MGuideTaskMgr::TC_OnTriggerBuildLevel(Trigger condition, int buildingKey, int level) {
    const IntComparator comparator(condition == Trigger::BuildLevel ? Compare::Equal : Compare::Less);
    for (const GuideStep& step : _trigger2Data.ValueOr(condition)) {
        const std::optional<int> building = step->TriggerParam(Trigger::BuildID);
        const std::optional<int> threshold = step->TriggerParam(condition);
        if (!building || !threshold) Log::Warning("是不是建筑引导填错了");
        // An empty `building` differs from every key, so a step without one is passed over here as
        // well.
        if (building != buildingKey || !threshold) continue;

        step->UpdateTriggerConditionValue(condition, comparator.Compare(*threshold, level));
        // A building that has a level exists, so the step's `BuildID` condition is met too and
        // need not wait for TC_OnTriggerBuildUnlock.
        step->UpdateTriggerConditionValue(Trigger::BuildID, true);
        QueueOrUnqueue(step);
    }
}

void MGuideTaskMgr::TC_OnTriggerBuildUnlock(int buildingKey, bool state) {
    for (const GuideStep& step : _trigger2Data.ValueOr(Trigger::BuildID)) {
        if (step->TriggerParam(Trigger::BuildID) != buildingKey) continue;

        step->UpdateTriggerConditionValue(Trigger::BuildID, state);
        QueueOrUnqueue(step);
    }
}

void MGuideTaskMgr::TC_OnSwitchAchievementOrBuiling(bool showAchievement) {
    // The view is passed as a number, so a parameter of 1 asks for the achievements and 0 for the
    // buildings.
    TC_OnTriggerIntEitem(showAchievement ? 1 : 0, Trigger::BuildUI, IntComparator(Compare::Equal));
}

// Runs after each update, even one that changed nothing, so the step may already be queued when
// inserted or absent when removed.
void MGuideTaskMgr::QueueOrUnqueue(const GuideStep& step) {
    if (step->IsTriggered()) {
        MGuideTools::Trace("{} 满足条件了,添加入触发引导表", step->key());
        _guideModule.InsertNormalPriorityTriggeredGuideData(step);
    } else {
        MGuideTools::Trace("{} 不满足条件了,移除出触发引导表", step->key());
        _guideModule.RemoveTriggeredGuideData(*step);
    }
}

// Archiving.

void MGuideTaskMgr::AC_OnGuideDataArchive(int completedKey) {
    MGuideTools::TraceInColor("触发某条任务完成的归档");
    // Steps with another archive rule give an empty optional, which equals no key.
    ArchiveWhere([&](const MGuideData& step) { return ArchivingStepOf(step) == completedKey; });
}

void MGuideTaskMgr::AC_OnBuildLevel(const MBuildingModel& model) {
    AC_OnArchiveBuildLevel(model.key(), model.data()->dataLevel());
}

void MGuideTaskMgr::AC_OnArchiveBuildLevel(int buildingKey, int level) {
    MGuideTools::TraceInColor("触发某个建筑升级完成的归档");
    ArchiveWhere([&](const MGuideData& step) {
        return ArchivingBuildingOf(step) == BuildingAtLevel{buildingKey, level};
    });
}

// Archived steps are not erased here, since that would break the loop; the IsArchived test passes
// over them instead. This also permits a nested walk, should archiving one step lead back here.
void MGuideTaskMgr::ArchiveWhere(const std::function<bool(const MGuideData&)>& isDue) {
    for (const GuideStep& step : _allActiveData) {
        if (step->IsArchived() || !isDue(*step)) continue;

        MGuideTools::TraceInColor("准备归档 key = {}", step->key());
        // Taken out of the queue first, so that no archived step is left waiting to be shown.
        _guideModule.RemoveTriggeredGuideData(*step);
        _guideModule.ArchiveGuideData(*step);
    }
}

}  // namespace Menagerie
