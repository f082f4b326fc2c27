/*
 * Joins a tutorial step's table row with the flags that record how far its conditions have been
 * met. A condition's place in the row also locates its parameter and its flag, so the three lists
 * are read by one index. Callers report conditions one at a time, and IsTriggered combines them.
 * After loading, CheckSelf has to run before conditions are updated, so that flags and row agree
 * in length.
 */
#include "game/progression/guide/m_guide_data.h"

#include <algorithm>

#include "game/progression/guide/m_guide_tools.h"
#include "platform/core/text.h"

namespace Menagerie {

// The base is built first, so row() can be used here. An unknown key has no row and gets no flags.
MGuideData::MGuideData(int key) : VData(key), _triggerValues(row() ? row()->triggerConditions.size() : 0) {}

// The view points into the row's own text and must not outlive it.
std::string_view MGuideData::TargetParam(std::size_t index) const {
    return index < row()->targetParams.size() ? std::string_view(row()->targetParams[index]) : std::string_view();
}

int MGuideData::TargetKey(std::size_t index) const {
    return Text::ParseInt(TargetParam(index)).value_or(0);
}

void MGuideData::CheckSelf() {
    if (_triggerValues.size() == row()->triggerConditions.size()) return;

    // Two saved flags against three conditions become three false ones; the archived state is
    // kept.
    _triggerValues.assign(row()->triggerConditions.size(), false);
    Log::Warning("引导表的Trigger条件出现的修改,重置这条引导的触发状态");
}

std::vector<EGuideTriggerCondition> MGuideData::GetTriggerConditions() const {
    std::vector<EGuideTriggerCondition> conditions;
    for (const int each : row()->triggerConditions) conditions.push_back(static_cast<EGuideTriggerCondition>(each));
    return conditions;
}

std::optional<std::size_t> MGuideData::PositionOf(EGuideTriggerCondition condition) const {
    const std::vector<int>& conditions = row()->triggerConditions;
    const auto found = std::ranges::find(conditions, static_cast<int>(condition));
    if (found == conditions.end()) return std::nullopt;
    return found - conditions.begin();
}

std::optional<int> MGuideData::TriggerParam(EGuideTriggerCondition condition) const {
    const std::optional<std::size_t> position = PositionOf(condition);
    // With conditions {1, 4} and parameters {3, 12}, BuildID is at place 1 and gives 12. If the
    // parameters were only {3}, the result would be empty.
    if (!position || *position >= row()->triggerParams.size()) return std::nullopt;
    return row()->triggerParams[*position];
}

void MGuideData::UpdateTriggerConditionValue(EGuideTriggerCondition condition, bool value) {
    // Conditions the row does not list are ignored, so callers may report any of them to any step.
    if (const std::optional<std::size_t> position = PositionOf(condition)) _triggerValues.at(*position) = value;
}

bool MGuideData::IsTriggered() const {
    // A step without conditions has no false flag and so counts as triggered until it is archived.
    return !_isArchived && std::ranges::count(_triggerValues, false) == 0;
}

void MGuideData::UpdateArchiveConditionValue(EGuideArchiveCondition condition, bool value) {
    if (!HasArchiveCondition(condition)) return;

    _isArchived = value;
    MGuideTools::Trace("<color=#FF0000>key = {} 正常归档</color>", key());
}

void MGuideData::ForceArchive() {
    _isArchived = true;
    MGuideTools::Trace("<color=#FF0000>key = {} 强制归档</color>", key());
}

void MGuideData::Fields(FieldVisitor& field) {
    VData::Fields(field);
    // Completion and a lost target are left out of the save, which is why both start as false in
    // each run.
    field("_triggerValues", _triggerValues);
    field("_isArchived", _isArchived);
}

MGuideDataDict::Records MGuideDataDict::GetAllGuideDatas() const {
    Records firsts;
    for (const int key : GetKeys()) {
        if (const GuideStep first = GetData(key)) {
            firsts.push_back(first);
        } else {
            Log::Warning("任务存档里出现了问题");
        }
    }
    return firsts;
}

}  // namespace Menagerie
