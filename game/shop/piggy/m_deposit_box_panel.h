#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Trelix {
struct DepositboxRowData;
}

namespace Menagerie {

struct MSafeBoxPanelView;

/// Shows dollars that were just saved dropping into the piggy bank, and closes by itself.
class MDepositBoxPanel final : public MPanel<MSafeBoxPanelView> {
public:
    struct Args {
        int savedDollars = 0;
    };

    MDepositBoxPanel();

    void Open(bool direct, const VArgs& args) override;
    void Opened() override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;

private:
    void ShowDeposit(const DepositboxRowData& tier, int savedDollars);
    void ShakeMarksReachedBy(const DepositboxRowData& tier, int dollars);

    Owner _whileOpen;
    // Whether the minimum's mark, and the maximum's, has shaken.
    bool _snaking_1 = false;
    bool _snaking_2 = false;
};

}  // namespace Menagerie
