#pragma once

#include "game/foundation/ui/m_guided_panel.h"

namespace Menagerie {

struct MVictoryPanelView;

/// What the level has paid already.
struct MVictoryPanelArgs {
    int dollar = 0;
    int gold = 0;
};

/// Shows the winnings, flies them into the currency bar when they are collected, and ends the level.
class MVictoryPanel final : public MGuidedPanel<MVictoryPanelView, EPanelIndex::MVictoryPanel> {
public:
    using Args = MVictoryPanelArgs;

    MVictoryPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Opened() override;
    void Closed() override;
    void OnPressBack() override { OnClickClose(); }

private:
    ButtonList AddButtonAudioListener() const override { return {}; }

    void OnClickClose();

    Args _mArgs;
    bool _isClosing = false;
};

}  // namespace Menagerie
