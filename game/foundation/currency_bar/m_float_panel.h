#pragma once

#include <map>

#include "game/foundation/items/e_item.h"
#include "game/foundation/ui/m_base_ui_panel.h"
#include "platform/anim/tween.h"
#include "platform/core/ordered_map.h"

namespace Platform {
class Label;
}

namespace Menagerie {

struct FloatView;
class MFloatTaskBlankMgr;
class MFlyingIcons;
class MRewardPackage;

/// A panel that answers the currency bar's shop button while it is on top.
class IFloatClickable {
public:
    virtual void FloatPanelClickForOpenBankPanel() = 0;

protected:
    ~IFloatClickable() = default;
};

/// The currency bar, `M::FloatPanel()`: the level strip at the top left, the dollar and gold counters at the top right.
/// A shown figure changes when it is asked to, or when the last flying icon reaches it, so that it can roll to the new
/// count; a hidden one follows its item at once, so that it never comes back with a count gone by.
class MFloatPanel final : public MPanel<FloatView> {
public:
    MFloatPanel();

    /// Chooses the counters from the next update on. Each that is shown reads its base, or its count if the base is
    /// negative; before flying money in, give the amount that the player had.
    void ChangeCurrency(bool showDollar, bool showGold, bool showShopButton, int baseDollar = -1, int baseGold = -1);
    /// Shows or hides the level strip from the next update on. The delay is that of a sliding hide.
    void ChangeLvTitle(bool show, bool slide, float delay = 0);
    /// Brings the figure of gold, dollars, the level or the experience up to its count.
    void UpdateCurrency(EItem item);

    // Icons burst from a screen point and fly to their figure. The callback runs when the last of that kind arrives.
    void GetGoldEffect(Vec2 startPos, Callback<> callback, float randomRange, int num);
    void GetDollarEffect(Vec2 startPos, Callback<> callback, float randomRange, int num);
    void GetExpEffect(Vec2 startPos, Callback<> callback = {});
    /// An item jumps from a screen point into the reward package.
    void GetItemEffect(Vec2 screenPos, EItem item, int num);

    // The toasts that tell what the level just played has added to the daily tasks.
    void ShowDailyTaskEffect();
    void StopDailyTaskEffect();

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct, const VArgs& args) override;
    /// Never direct.
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
    void Closed() override;

private:
    enum class EInValidElement { LV_TTLE, DOLLAR, GOLD, SHOP };

    ButtonList AddButtonAudioListener() const override { return {}; }

    void Apply(EInValidElement element, bool show);
    /// As it will be at the next update: a request made this frame counts.
    bool IsShownOrAsked(EInValidElement element) const;
    void FollowWhileHidden(EItem item);
    void ShowLevelStrip();
    void HideLevelStrip();
    void ShowShopButton(bool show);
    void UpdateFigure(Label& label, EInValidElement element, EItem item);
    void UpdateExperience();
    void UpdateTitle();
    void OnClickDollar();

    OrderedMap<EInValidElement, bool> _invalid2ValueDict;  ///< Asked for, and not yet applied.
    std::map<EInValidElement, bool> _current2ValueDict;
    bool _requestLvTitleTween = false;
    float _requestLvTitleTweenDelay = 0;
    Tween _showShopButtonTween;
    Tween _fillTween;

    std::shared_ptr<MFlyingIcons> _coins;
    std::shared_ptr<MFlyingIcons> _banknotes;
    std::shared_ptr<MFlyingIcons> _stars;
    std::shared_ptr<MRewardPackage> _package;
    std::shared_ptr<MFloatTaskBlankMgr> _taskBlankMgr;
};

}  // namespace Menagerie
