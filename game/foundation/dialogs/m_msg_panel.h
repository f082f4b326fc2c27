#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"
#include "platform/anim/tween.h"

namespace Menagerie {

struct MsgView;

/// The toast: one line that fades in and out, and lets every tap through. It is open from the launch on.
class MMsgPanel final : public MPanel<MsgView> {
public:
    MMsgPanel();

    /// Replaces the message that is showing, if any.
    void Msg(std::string text);

    /// The M key shows a sample.
    void DoUpdate() override;

private:
    Tween _fade;
};

}  // namespace Menagerie
