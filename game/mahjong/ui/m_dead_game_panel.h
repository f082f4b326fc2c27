#pragma once

#include "game/foundation/items/e_item.h"
#include "game/foundation/ui/m_guided_panel.h"

namespace Menagerie {

struct MDeadGamePanelView;

struct MDeadPanelUIArgs {
    EItem ItemType = EItem::SHUFFLE_FUN;  ///< The booster to recommend.
    int innerLevel = 0;                   ///< The board, from 0.
    int coin = 0;                         ///< The share of the level's gold that the progress so far is worth.
};

/// The stalemate: points at a booster that helps, and offers to give up. The boosters beside it stay usable, and the
/// one that works closes it.
class MDeadGamePanel final : public MGuidedPanel<MDeadGamePanelView, EPanelIndex::MDeadPanel> {
public:
    using Args = MDeadPanelUIArgs;

    MDeadGamePanel();

    bool IsDeaded() const { return isShown(); }

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
    void DoDestroy() override;

    // A step over this panel points at a booster, which belongs to the in-level panel.
    bool IsReady2Guide() const override;
    std::optional<MGuideUITargetArgs> FindGuideTarget(std::string_view name) const override;

private:
    void OnClickEndGame();

    Args _deadPanelUIArgs;
    Owner _highlightDelay;
};

}  // namespace Menagerie
