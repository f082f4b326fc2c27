#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MPopRatePanelView;

/// Asks for a rating in the store. A player who declines is offered to write to us instead.
class MPopRatePanel final : public MPanel<MPopRatePanelView> {
public:
    /// Whether it has been shown since the application started.
    static bool isPoped();

    MPopRatePanel();

    void DoStart() override;
    void Opened() override;

private:
    void Rate();
    void Decline();
    void OnMailAnswer(bool wantsToWrite);
};

}  // namespace Menagerie
