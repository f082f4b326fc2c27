#pragma once

#include <vector>

#include "game/foundation/events/game_event_args.h"
#include "game/foundation/menagerie.h"
#include "platform/render/camera.h"

namespace Menagerie {

/// A finished board's left-over tiles have been turned into money.
struct TurnMahjongIntoMoneyEventArgs
    : EventArgs<TurnMahjongIntoMoneyEventArgs, EBaseEventArgsIdEnum::TurnMahjongIntoMoneyEventArgs> {
    std::vector<Vec3> MahjongCardPositionList;  ///< In the world that the camera sees.
    Ref<Camera> GameCamera;
};

/// A booster has been paid for with a video.
struct MahjongGameUseVideoPropEventArgs
    : EventArgs<MahjongGameUseVideoPropEventArgs, EBaseEventArgsIdEnum::MahjongGameUseVideoPropEventArgs> {
    int Count = 0;  ///< In this level so far.
};

}  // namespace Menagerie
