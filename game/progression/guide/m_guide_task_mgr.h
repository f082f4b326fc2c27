#pragma once

#include <functional>
#include <vector>

#include "game/foundation/items/e_item.h"
#include "game/foundation/tools/int_comparator.h"
#include "game/progression/guide/m_guide_data.h"

namespace Trelix {
class VScene;
}

namespace Menagerie {

class MBuildingModel;
class MGuideModule;

/// The guide's bookkeeping. It follows items and buildings, puts each step into the module's queues while its triggers
/// hold, and archives the steps whose time is over. `TC_` handlers serve triggers, `AC_` handlers archiving.
class MGuideTaskMgr : public Owner {
public:
    explicit MGuideTaskMgr(MGuideModule& guideModule) : _guideModule(guideModule) {}

    /// Brings the saved steps up to the table and evaluates them. Once, at launch.
    void Init();
    /// As of the launch.
    bool IsAllGuideFinish() const { return _allActiveData.empty(); }
    /// Stops following the game.
    void Dodestroy();

    // For the two conditions that no event of the game feeds.
    void TC_OnTriggerBuildUnlock(int buildingKey, bool state);
    void TC_OnSwitchAchievementOrBuiling(bool showAchievement);

private:
    void AdoptSavedSteps(MGuideDataDict& saved);
    static void TryArchiveUnUsableGuide(GuideStep step, const MGuideDataDict& saved);
    void ArchiveOrphans(const MGuideDataDict& saved);
    void EvaluateSavedBuildings(EGuideTriggerCondition condition, std::string_view conditionName);
    void ArchiveBySavedBuildings();

    void OnEnterScene(VScene& scene);
    void OnLeaveScene(const VScene& scene);

    void TC_OnEItemChange(EItem item, int count);
    void TC_OnTriggerIntEitem(int count, EGuideTriggerCondition condition, IntComparator comparator);
    void TC_OnBuildLevel(const MBuildingModel& model);
    /// For either of the two level conditions.
    void TC_OnTriggerBuildLevel(EGuideTriggerCondition condition, int buildingKey, int level);
    void QueueOrUnqueue(const GuideStep& step);

    void AC_OnGuideDataArchive(int completedKey);
    void AC_OnBuildLevel(const MBuildingModel& model);
    void AC_OnArchiveBuildLevel(int buildingKey, int level);
    void ArchiveWhere(const std::function<bool(const MGuideData&)>& isDue);

    MGuideModule& _guideModule;
    std::vector<GuideStep> _allActiveData;  ///< Those archived since the launch stay in it.
    OrderedMap<EGuideTriggerCondition, std::vector<GuideStep>> _trigger2Data;
    Owner _inZoo;
};

}  // namespace Menagerie
