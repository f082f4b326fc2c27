#pragma once

#include <string>
#include <vector>

#include "game/foundation/menagerie.h"
#include "platform/core/fields.h"

namespace Menagerie {

/// The funnel steps that this save has sent.
struct MHopperRecord {
    std::vector<std::string> sentEventList;

    bool HasSentEvent(const std::string& parameter) const { return std::ranges::count(sentEventList, parameter) > 0; }
    void AddSentEvent(const std::string& parameter) { sentEventList.push_back(parameter); }

    void Fields(FieldVisitor& field) { field("sentEventList", sentEventList); }
};

/// The funnel of a new player's first steps. Each is sent once per save.
namespace MHopperEvent {

inline constexpr int kPlayPressed = 60001;

/// Does nothing for a key that the Hopper table lacks.
void SendHopper(int key);
// Only the first three levels are steps.
void SendBeginLevelHopper(int level);
void SendEndLevelHopper(int level);

}  // namespace MHopperEvent

}  // namespace Menagerie
