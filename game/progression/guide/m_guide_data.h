#pragma once

#include <optional>
#include <vector>

#include "framework/tables/progression_tables.h"
#include "framework/tables/v_data.h"
#include "game/foundation/ui/i_panel_guidable.h"

namespace Menagerie {

/// Each has one parameter, at the same place in the row's `triggerParams`.
enum class EGuideTriggerCondition {
    None = 0,
    GameStage = 1,  ///< Exactly that stage.
    Gold = 2,       ///< At least that much.
    DOLLAR = 3,
    BuildID = 4,  ///< Names the building of the two level conditions.
    BuildLevel = 5,
    BuildUI = 6,  ///< 1 while the achievements are listed, 0 for the buildings. No panel reports it.
    BuildLevelLessN = 7,
};

enum class EGuideArchiveCondition {
    TaskFinish = 1,  ///< Parameter: the step whose completion archives this one.
    BuildLevel = 2,  ///< Parameter: "building~level".
};

/// Tile steps complete when their tiles are played, whatever this says.
enum class EGuideCompleteCondition {
    TriggerFinish = 1,
    ClickAnyArea = 2,
    ClickTargetArea = 3,
    OpenSceneToolsPanel = 4
};

enum class EGuideTargetType { UI = 1, SingleMahjongCard = 2, TwoMahjongCard = 3, GuideUI = 4, SceneBuilder = 5 };

/// One step of the tutorial. It is triggered while all its conditions hold, completed for the rest of the run once the
/// player has done it, and archived for good.
class MGuideData : public VData<GuideRowData> {
public:
    MGuideData() = default;
    explicit MGuideData(int key);

    EPanelIndex panelIndex() const { return static_cast<EPanelIndex>(row()->EPanelIndex); }
    EGuideTargetType targetType() const { return static_cast<EGuideTargetType>(row()->targetType); }
    bool CompletesBy(EGuideCompleteCondition condition) const {
        return row()->completeCondition == static_cast<int>(condition);
    }
    /// Empty when the row has no such parameter.
    std::string_view TargetParam(std::size_t index) const;
    /// The same as a tile's or building's key; 0 when it is none.
    int TargetKey(std::size_t index) const;

    /// Starts the flags afresh when the row's conditions have changed in number since they were saved.
    void CheckSelf();
    std::vector<EGuideTriggerCondition> GetTriggerConditions() const;
    /// Nothing when the row does not list that condition.
    std::optional<int> TriggerParam(EGuideTriggerCondition condition) const;
    void UpdateTriggerConditionValue(EGuideTriggerCondition condition, bool value);
    bool IsTriggered() const;

    bool IsCompleted() const { return _isCompleted; }
    void MarkCompleted() { _isCompleted = true; }
    /// Such a step has nothing to point at, and is not offered again in this run.
    bool hasLostTarget() const { return _hasLostTarget; }
    void MarkTargetLost() { _hasLostTarget = true; }

    bool IsArchived() const { return _isArchived; }
    EGuideArchiveCondition GetArchiveCondition() const {
        return static_cast<EGuideArchiveCondition>(row()->archiveCondition);
    }
    bool HasArchiveCondition(EGuideArchiveCondition condition) const { return GetArchiveCondition() == condition; }
    /// Does nothing unless that is the step's own condition.
    void UpdateArchiveConditionValue(EGuideArchiveCondition condition, bool value);
    void ForceArchive();

    void Fields(FieldVisitor& field);

private:
    std::optional<std::size_t> PositionOf(EGuideTriggerCondition condition) const;

    std::vector<bool> _triggerValues;
    bool _isArchived = false;
    bool _isCompleted = false;
    bool _hasLostTarget = false;
};

using GuideStep = std::shared_ptr<MGuideData>;

struct MGuideDataDict : VDataDict<MGuideData> {
    /// The first record of each key.
    Records GetAllGuideDatas() const;
};

}  // namespace Menagerie
