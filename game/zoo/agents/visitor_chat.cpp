/*
 * Raises a random line of visitor chat whenever the wait is over, drawn from the table lines that
 * suit the current phase and the buildings of the park, and then sets a new random wait.
 */
#include "game/zoo/agents/visitor_chat.h"

#include <algorithm>

#include "framework/tables/table_rows.h"
#include "game/zoo/agents/chance.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

bool MeetsCondition(const ChatContentRowData& line, const MSceneData& sceneData) {
    if (static_cast<EChatCondition>(line.condition) != EChatCondition::BuildingState || line.args.empty()) return true;
    // A building key without a level cannot be checked, so such a line is left out.
    if (line.args.size() < 2) return false;

    const auto building = sceneData.buildingDict().GetData(line.args[0]);
    return building && building->uiLevel() >= line.args[1];
}

/// A line that lists the phase twice is twice as likely; one that lists none suits them all.
std::vector<const ChatContentRowData*> SuitableLines(int phaseKey, const MSceneData& sceneData) {
    std::vector<const ChatContentRowData*> lines;
    for (const ChatContentRowData& line : V::Rows<ChatContentRowData>()) {
        if (!MeetsCondition(line, sceneData)) continue;
        // For phase 2, a line with phases {2, 2, 5} goes in twice, one with {5} not at all.
        lines.insert(lines.end(), line.phases.empty() ? 1 : std::ranges::count(line.phases, phaseKey), &line);
    }
    return lines;
}

}  // namespace

void VisitorChat::LoopChat(MSceneData& sceneData) {
    const BusinessRowData* phase = sceneData.currentBusinessRow();
    if (!phase || phase->key == static_cast<int>(EBussessPhase::Empty)) return;
    if (Time::preciseTime() < _nextChatTime) return;

    const std::vector<const ChatContentRowData*> lines = SuitableLines(phase->key, sceneData);
    if (!lines.empty()) onChat.Raise(*Chance::OneOf(lines));
    // Set even when no line suited, so that the table is not searched again on the next call.
    _nextChatTime = Time::preciseTime() + Chance::Within(phase->chatInterval);
}

}  // namespace Menagerie
