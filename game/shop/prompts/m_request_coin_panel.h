#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct RequestCoinView;

/// Tells a player who is short of gold that levels pay it, and offers to play one.
class MRequestCoinPanel final : public MPanel<RequestCoinView> {
public:
    enum class BackTo { Nothing, Home, Catalogue };
    struct Args {
        BackTo backTo = BackTo::Nothing;  ///< What is opened again when the player declines.
    };

    static std::string NotEnoughGoldText();
    /// Opens it, and takes the currency bar away meanwhile.
    static void OpenInPlaceOfCurrencyBar(BackTo backTo);

    MRequestCoinPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void OnPressBack() override { OnClickClose(); }

private:
    void OnClickClose();
    void OnClickPlay();

    BackTo _closeBackPanel = BackTo::Nothing;
};

}  // namespace Menagerie
