#pragma once

#include "framework/core/v_timer.h"
#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MPopDesignHouseEffectPanelView;

/// Celebrates a speed-up or an early finish for a few seconds, without getting in the pointer's way.
class MPopDesignHouseEffectPanel final : public MPanel<MPopDesignHouseEffectPanelView> {
public:
    enum class EffectType { addSpeed, finish };

    struct Args {
        EffectType type = EffectType::addSpeed;
    };

    MPopDesignHouseEffectPanel();

    void DoUpdate() override;
    /// Never direct.
    void Open(bool direct, const VArgs& args) override;
    void Closed() override;

private:
    std::optional<VTimer> _timer;
};

}  // namespace Menagerie
