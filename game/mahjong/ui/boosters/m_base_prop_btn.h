#pragma once

#include <optional>

#include "framework/ui/v_ui_component.h"
#include "game/foundation/items/e_function.h"
#include "game/foundation/items/e_item.h"
#include "game/mahjong/level/e_prop_type.h"
#include "game/services/ads/i_video_ad_player.h"

namespace Platform {
class Image;
}

namespace Menagerie {

class MGamingPanel;
struct MGamePropCompView;

/// A booster's button. A tap uses one from the stock; with none left it is bought for dollars or, by a player who
/// cannot afford that, taken for the level's one video. A booster that cannot act costs nothing.
class MBasePropBtn : public VUIComponent, public IVideoAdPlayer {
public:
    /// What tells the four boosters apart, besides what they do.
    struct Kind {
        EItem item;
        MahjPlayGameLogic::EPropType propType;
        EFunction feature;
        std::string_view lockedSprite;
    };

    MBasePropBtn(const Ref<Node>& button, MGamingPanel& panel, Kind kind);

    /// In the current level. Nothing, with an error, when the tables give no price above 0.
    static std::optional<int> GetPropItemRealPrice(EItem item);

    EItem GetEItem() const { return _kind.item; }
    /// Whether this is the booster that has been upgraded for the level.
    bool IsUpgrade() const;

    /// For every opening of the panel.
    void DoRefresh();
    void RegistEvents();
    void UnRegistEvents() { _listening.Renew(); }
    void DoDestroy() override;

    void SetHighLightState(bool state, bool isHideHand);
    bool IsInHighLight() const;

    /// The upgrade's free use. False when it had nothing to do.
    bool Try2UseSuperPropFunction() { return Act(true); }
    void ChangeToNormalState() { ShowIcon(false); }
    void ChangeToSuperState() { ShowIcon(IsUpgrade()); }
    const Ref<Image>& GetNormalImage() const;
    const Ref<Image>& GetUpgradeImage() const;

    EVideoADKey VideoADKey() const override { return EVideoADKey::InGameProp; }
    std::string GAName() const override { return "inGameProp"; }
    void OnAdUseSuccessed() override;
    void OnAdUseFail() override;

protected:
    void OnCreate() override;

    /// Works on the board, and tells whether it did anything. `isPropBtn` is false in a stalemate.
    virtual bool Act(bool isPropBtn) = 0;

private:
    /// How the next use would be paid for.
    enum class EPayment { None, Stock, Dollars, Video };

    EPayment payment() const;
    int GetRepertory() const;
    void Draw();
    void ShowIcon(bool isUpgraded);

    void OnClick();
    bool DoShowPropEffect();
    void CostRepertory();
    void BuyWithDollars();
    void ReportUnstockedUse(EResourcePointKey source, int parameter) const;

    const Kind _kind;
    MGamingPanel& m_GamingPanel;  ///< Drives this button, and destroys it before itself.
    Ref<MGamePropCompView> MV;
    Owner _listening;
    std::optional<int> m_PropPrice;
    bool m_isUnlock = false;
    bool m_VideoPropAble = true;
};

}  // namespace Menagerie
