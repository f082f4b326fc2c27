#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MFBLoginPanelView;

/// Offers the social login, and shows what it pays. Either answer leads home.
class MFBLoginPanel final : public MPanel<MFBLoginPanelView> {
public:
    struct Args {
        std::string source;  ///< For the statistics: "auto" when it pops up, "enter" when the player asks.
    };

    /// Takes the place of the home screen and the currency bar.
    static void OpenInsteadOfHome(std::string source);

    MFBLoginPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void OnPressBack() override { OnClickClose(); }

private:
    void OnClickLoginFB();
    void OnClickClose();

    std::string aliStatus = "unknow";
};

}  // namespace Menagerie
