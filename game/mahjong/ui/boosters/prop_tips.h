#pragma once

#include <optional>

#include "framework/core/v_logic.h"
#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

class MGamingPanel;

/// Watches the play, and points at a booster when the player seems stuck. It waits until a few pairs have been matched
/// on the current board.
class IPropTipFunc : public VLogic {
public:
    explicit IPropTipFunc(MGamingPanel& panel);

    /// The player has got on: takes the tip away and starts watching afresh.
    void Break();
    /// The same for a new board, whose pairs are yet to be matched.
    void Stop();

protected:
    void OnCreate() override;
    /// Forgets the signs of being stuck that it has seen so far.
    virtual void Begin() = 0;

    bool isWatching() const { return !_lastItem && matchCardCount > LimitCount; }
    void ShowTip();

private:
    MGamingPanel& m_GamingPanel;  ///< Drives this object, and destroys it before itself.
    const int LimitCount;
    int matchCardCount = 0;
    std::optional<EItem> _lastItem;  ///< The booster that it is pointing at.
};

/// After ten seconds without a tap on a tile.
class MPropTipFuncByTime final : public IPropTipFunc {
public:
    using IPropTipFunc::IPropTipFunc;

    void DoUpdate() override;

private:
    void OnCreate() override;
    void Begin() override { _time = 0; }

    float _time = 0;
};

/// After five taps without a match.
class MPropTipFuncByClick final : public IPropTipFunc {
public:
    using IPropTipFunc::IPropTipFunc;

private:
    void OnCreate() override;
    void Begin() override { clickCount = 0; }
    void CountClick();

    int clickCount = 0;
};

}  // namespace Menagerie
