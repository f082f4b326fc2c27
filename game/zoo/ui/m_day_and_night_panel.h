#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"
#include "platform/core/callback.h"

namespace Menagerie {

struct DayAndNightView;

/// Covers the park with clouds while sun and moon go round, so that time can jump underneath. Its caller closes it.
class MDayAndNightPanel final : public MPanel<DayAndNightView> {
public:
    struct Args {
        int days = 1;
        Callback<> onComplete;  ///< When the last night has lifted; never for no days.
    };

    MDayAndNightPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;

private:
    void GatherClouds();
    void PassDays(const Args& request);

    std::vector<Vec2> _cloundPoss;
    Owner _transition;
};

}  // namespace Menagerie
