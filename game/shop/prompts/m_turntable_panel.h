#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"
#include "platform/anim/tween.h"

namespace Menagerie {

struct MTurntablePanelView;

/// A lucky wheel with a help page that slides out from behind it. It has no prizes, and nothing opens it.
class MTurntablePanel final : public MPanel<MTurntablePanelView> {
public:
    MTurntablePanel();

    void DoStart() override;

private:
    void SwitchHelp();
    void PlaceHelp(float position);

    bool _isOpening = false;
    float _MovedDistance = 0;  ///< From 0, with the help put away, to 1.
    Tween _helperStateTweener;
};

}  // namespace Menagerie
