#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

class IBtnComponent;
struct MOptionPanelView;

/// Music, sound, notifications, language, the account and the links to the makers.
class MOptionPanel final : public MPanel<MOptionPanelView> {
public:
    /// Starts a message to the support address.
    static void PopEmailUs();

    MOptionPanel();
    ~MOptionPanel() override;

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void OnPressBack() override { OnClickClose(); }

private:
    void UpdateFBUIState();

    void OnClickClose();
    void OnChangeLanguage();
    void OnClickLoginFB();

    std::vector<std::unique_ptr<IBtnComponent>> _btnComponents;
};

}  // namespace Menagerie
