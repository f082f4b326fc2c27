#pragma once

#include "framework/ui/v_panel.h"
#include "framework/ui/v_ui_component.h"
#include "game/foundation/menagerie.h"
#include "platform/core/date_time.h"

namespace Trelix {
struct DepositboxRowData;
}

namespace Menagerie {

struct PiggyBankPageView;

/// The shop's fourth tab: how full the piggy bank is, and the button that buys it.
class PiggyBankPage final : public VUIComponent {
public:
    /// The sprites come from the shop's atlas.
    PiggyBankPage(const VPanel& shop, const Ref<Node>& page);

    /// Shows the piggy bank as it is, and keeps up with it from then on.
    void Follow();
    void StopFollowing() { _whileFollowing.Renew(); }

private:
    void OnDepositionTimeDown(bool isRunning, TimeSpan left);
    void UpdateDepositStyle();
    void RefreshDepositBoxUI();
    void ShowPrice(const DepositboxRowData& tier);
    void ShowTimeLeft(TimeSpan left);
    void Buy();

    const VPanel& _shop;
    const Ref<PiggyBankPageView> MV;
    Owner _whileFollowing;
};

}  // namespace Menagerie
