#pragma once

#include <string>

#include "game/foundation/events/game_event_args.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// The places that offer a rewarded video; also the keys of every Incentive sheet.
enum class EVideoADKey {
    OpenZoo = 80001,
    FailPop = 80002,
    Main = 80003,
    UpProp = 80004,
    SevenDay = 80005,
    DesignHouseSpeed = 80006,
    InGameProp = 80007,
    OpenZooImmediately = 80008,
};

/// The owner of a placement. It grants its own reward.
class IVideoAdPlayer {
public:
    virtual EVideoADKey VideoADKey() const = 0;
    /// The placement's name in analytics events.
    virtual std::string GAName() const = 0;
    /// The video was watched to its reward. This can follow `OnAdUseFail`, when the reward is reported late.
    virtual void OnAdUseSuccessed() = 0;
    virtual void OnAdUseFail() = 0;

protected:
    ~IVideoAdPlayer() = default;
};

/// Fired by a placement's owner after it has granted a video's reward.
struct WatchAdVideoEventArgs : EventArgs<WatchAdVideoEventArgs, EBaseEventArgsIdEnum::WatchAdVideoEventArgs> {
    EVideoADKey VideoADKey{};
};

}  // namespace Menagerie
