#pragma once

#include "game/foundation/items/e_item.h"
#include "game/foundation/ui/m_guided_panel.h"
#include "game/mahjong/level/m_target_card_data.h"

namespace Menagerie {

class MEGAnimObject;
class MUpgradePropOffer;
struct MEnterGamePanelView;

/// Before every level: its target, its price, and the offer to upgrade a booster. Play takes a ticket or else the fee.
class MEnterGamePanel final : public MGuidedPanel<MEnterGamePanelView, EPanelIndex::MEnterGamePanel> {
public:
    /// Opens it for the current stage. False, with a toast, when there is no such level.
    /// False also while a start is under way, from its Play until the level has been left.
    static bool OpenMEnterGamePanel();
    /// From a Play on this panel until the level that it started has been left.
    static bool IsStartUnderWay();

    MEnterGamePanel();

    VBundleList PreLoadAsset(const VArgs& args) override;
    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
    void Closed() override;
    void OnPressBack() override { OnClickClose(); }
    bool isScreen() const override { return true; }
    void OnScreenEnded() override;

private:
    void ShowTarget(const MahjPlayGameLogic::MTargetCardData& target);
    void SetBgTexture(const std::string& path);
    void RemoveTitle();
    void RefreshTicketsOrDollarState();

    /// False when the player has made a choice already: the panel takes one for each opening.
    bool AcceptChoice();
    void OnClickPlay();
    void OnClickClose();
    void OnOpenHelpPanel();
    void PlayForTicket();
    void PayAndStart(EItem item, int price);

    bool _hasChosen = false;
    bool _isStarting = false;  ///< From Play until the level's start has been asked for.
    Owner _start;              ///< Owns what leads from Play to the start.
    std::shared_ptr<MEGAnimObject> _titleAnimation;
    std::shared_ptr<MUpgradePropOffer> _upgradeOffer;
};

}  // namespace Menagerie
