#pragma once

#include "framework/ui/v_ui_component.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

class MBasePropBtn;
class MGamingPanel;
struct MSuperPropShowView;

/// Presents the upgraded booster in the middle of the screen and gives it its free use. The panel takes no taps
/// meanwhile. A use that has nothing to do is kept for a later board.
class MSuperPropShow final : public VUIComponent {
public:
    MSuperPropShow(const Ref<Node>& root, MGamingPanel& panel);

    /// The booster leaves its button, turns into the upgraded one and goes back. `layoutID` is the board's.
    void PlayAtFirstBoard(MBasePropBtn& button, int layoutID);
    /// A shorter show, and none when this board is no better for the booster.
    void PlayAtLaterBoard(MBasePropBtn& button, int layoutID);
    void Cancel();
    void DoDestroy() override;

private:
    void Begin(MBasePropBtn& button, bool suitsBoard);
    void ReturnToButton(MBasePropBtn& button);
    void Finish();
    Vec2 PointOf(const Component& icon) const;

    MGamingPanel& _panel;  ///< Drives this object and the buttons, and destroys them together.
    Ref<MSuperPropShowView> MV;
    Owner _show;
};

}  // namespace Menagerie
