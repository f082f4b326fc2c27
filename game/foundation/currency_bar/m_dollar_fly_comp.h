#pragma once

#include "framework/core/v_timer.h"
#include "game/foundation/ui/m_base_ui_comp.h"

namespace Menagerie {

struct MDollarFlyCompView;

/// The dollars that a left-over tile turns into. It floats up and destroys itself after a second.
class MDollarFlyComp final : public MComponent<MDollarFlyCompView> {
public:
    /// The panel that shows these must list it in its `Needs`.
    static constexpr char kTemplate[] = "dollar_fly_comp";

    /// At an anchored position.
    MDollarFlyComp(Vec2 pos, const Ref<Node>& parent);

    void DoUpdate() override;

private:
    VTimer timer{1};
};

}  // namespace Menagerie
