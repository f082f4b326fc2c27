#pragma once

#include "framework/assets/loading/v_first_loading_panel.h"
#include "game/foundation/menagerie.h"
#include "game/foundation/ui/i_android_back_pressable.h"

namespace Menagerie {

struct MFirstLoadingPanelView;

/// The start screen: a bar while the game loads, then Play, and a login while the save is bound to no account.
class MFirstLoadingPanel final : public VFirstLoadingPanel, public IAndroidBackPressable {
public:
    /// Offers the login or not, as the save now stands.
    void UpdateFBUIState();

    void DoStart() override;
    void DoUpdate() override;
    void Closed() override;
    void OnPressBack() override;

private:
    void NudgeBar();
    void PlayLoadedAnimation();
    void OnClickPlayGame();
    /// Hands a new player to the guide.
    static void Welcome();
    void OnClickLoginFB();
    void LoginAppleStore();
    Callback<> loginUpdate();

    Ref<MFirstLoadingPanelView> MV;
    bool _isLoadCompelte = false;
};

}  // namespace Menagerie
