#pragma once

#include "framework/tables/zoo_tables.h"
#include "game/foundation/menagerie.h"
#include "platform/core/event.h"

namespace Menagerie {

class MSceneData;

/// When a line of chat may be said: a ChatContent row's `condition`.
enum class EChatCondition {
    Always = -1,
    BuildingState = 0,  ///< `args` are a building's key and the least level that it must show.
};

/// Every so often picks something for the visitors to say that suits the phase and the park.
class VisitorChat {
public:
    /// For the home screen.
    Event<const ChatContentRowData&> onChat;

    /// Picks a line if one is due.
    void LoopChat(MSceneData& sceneData);

private:
    double _nextChatTime = 0;
};

}  // namespace Menagerie
