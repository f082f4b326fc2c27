#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MCommonPanelView;

struct MCommonBoxUIArgs {
    std::string msg;
    bool isCloseBtnOpen = false;
    /// True for OK. It runs before the box starts to close.
    Callback<bool> callback = {};
};
using MPopSelectableUIArgs = MCommonBoxUIArgs;

/// A message that waits for an answer.
class MAnswerBoxPanel : public MPanel<MCommonPanelView> {
public:
    using Args = MCommonBoxUIArgs;

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;

protected:
    explicit MAnswerBoxPanel(std::string_view templateName);

private:
    void Answer(bool isOk);

    Args _boxUIArgs;
};

/// With OK, and a cross if asked for: `V::UIModule().OpenPanel<MCommonBoxPanel>({.msg = text})`.
class MCommonBoxPanel final : public MAnswerBoxPanel {
public:
    MCommonBoxPanel() : MAnswerBoxPanel("common_panel") {}
};

/// With Yes, and No if asked for.
class MPopSelectablePanel final : public MAnswerBoxPanel {
public:
    MPopSelectablePanel() : MAnswerBoxPanel("popselectable_panel") {}
};

}  // namespace Menagerie
