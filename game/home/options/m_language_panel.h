#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

class MLanguageComp;
struct MLanguagePanelView;

/// Lists the languages that the Text table has. Choosing one restarts the game softly, in that language.
class MLanguagePanel final : public MPanel<MLanguagePanelView> {
public:
    MLanguagePanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void OnPressBack() override { OnClickClose(); }

private:
    void OnClickClose();

    std::vector<std::shared_ptr<MLanguageComp>> _mLanguageCompList;
};

}  // namespace Menagerie
