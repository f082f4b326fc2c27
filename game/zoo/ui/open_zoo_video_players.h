#pragma once

#include "game/services/ads/i_video_ad_player.h"
#include "platform/core/owner.h"

namespace Menagerie {

/// A video for opening the zoo with twice the income.
class MVipBusVideoPlayer final : public Owner, public IVideoAdPlayer {
public:
    EVideoADKey VideoADKey() const override { return EVideoADKey::OpenZoo; }
    std::string GAName() const override { return "Opening"; }
    void OnAdUseSuccessed() override;
    void OnAdUseFail() override;
};

/// A video for skipping the rest of the business cycle.
class MOpenImmdiatelyVideoPlayer final : public Owner, public IVideoAdPlayer {
public:
    EVideoADKey VideoADKey() const override { return EVideoADKey::OpenZooImmediately; }
    std::string GAName() const override { return "OpenImmediately"; }
    void OnAdUseSuccessed() override;
    void OnAdUseFail() override;
};

}  // namespace Menagerie
