#pragma once

#include "framework/ui/v_ui_component.h"
#include "game/mahjong/level/e_prop_type.h"
#include "game/services/ads/i_video_ad_player.h"

namespace Menagerie {

struct MEgUpgradePropView;

/// The entry panel's offer to upgrade one booster for the next level, for a video.
class MUpgradePropOffer final : public VUIComponent, public IVideoAdPlayer {
public:
    /// On the node that holds the choices.
    using VUIComponent::VUIComponent;

    /// For every opening: decides whether there is an offer, and shows or hides it.
    void RefreshUpgradePropUsable();
    /// The next opening shows the offer if this one did, without rolling for it again.
    void KeepForNextOpening() { _keyUpgradePropUsableState = gameobject()->activeSelf(); }
    /// While off, a choice starts no video. The entry panel turns it off as it makes its own one choice (play, close
    /// or help), and on again as it opens.
    void SetChoosable(bool isChoosable) { _isChoosable = isChoosable; }

    EVideoADKey VideoADKey() const override { return EVideoADKey::UpProp; }
    std::string GAName() const override { return "level"; }
    void OnAdUseSuccessed() override;
    void OnAdUseFail() override;

private:
    using EPropType = MahjPlayGameLogic::EPropType;

    /// One booster to choose.
    struct MUpgradePropComp {
        EPropType m_EPropType;
        Ref<MEgUpgradePropView> MV;

        void Refresh(std::optional<EPropType> chosen) const;
    };

    void OnCreate() override;
    void RefreshUpgradeBtn();
    void OnClickUpgradeVideo(EPropType type);

    std::vector<MUpgradePropComp> m_UpgradePropComps;
    EPropType _upgradeType = EPropType::None;  ///< The choice whose video is playing.
    bool _keyUpgradePropUsableState = false;
    bool _isChoosable = true;
};

}  // namespace Menagerie
