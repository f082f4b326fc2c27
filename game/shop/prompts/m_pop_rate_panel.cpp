/*
 * Drives the rating prompt. Agreeing sends the answer, saves the never-ask-again mark and then
 * opens the store page. Declining keeps the panel open while a second box offers to write to us,
 * and the panel closes once that box is answered. Showing the panel sets a runtime flag that
 * isPoped reads.
 */
#include "game/shop/prompts/m_pop_rate_panel.h"

#include "game/foundation/dialogs/m_common_box_panel.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/options/m_option_panel.h"
#include "game/services/sdk/qorva_sdk_util.h"
#include "game/services/statistics/m_statistics_module.h"
#include "platform/core/runtime.h"

namespace Menagerie {
namespace {

constexpr int kWriteToUsText = 100209;
constexpr int kNeverAskAgain = -99;

/// Outlives the panel, which a change of language makes anew.
struct RatePromptMark {
    bool isPoped = false;
};

}  // namespace

struct MPopRatePanelView : VView {
    Ref<Button> continue_button;
    Ref<Button> close_button;

    VIEW_FIELDS(MPopRatePanelView, continue_button, close_button);
};

bool MPopRatePanel::isPoped() {
    return Runtime::Get<RatePromptMark>().isPoped;
}

MPopRatePanel::MPopRatePanel() : MPanel("poprate_panel", EFixDepthPanel::PopTips) {}

void MPopRatePanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->continue_button, [this] { Rate(); });
    OnClick(MV->close_button, [this] { Decline(); });
}

void MPopRatePanel::Opened() {
    MPanel::Opened();
    Runtime::Get<RatePromptMark>().isPoped = true;
}

void MPopRatePanel::Rate() {
    // The section must be read before the next line overwrites it, or the event would carry -99
    // instead of the section that led to the rating.
    MStatisticsModule::ModuleInstance().SendPopRateEvent(M::Archive().PopRateSection(), 1, 0, 0);
    M::Archive().SetPopRateSection(kNeverAskAgain);
    CloseSelf();
    QorvaSDKUtil::OpenAppStoreURL();
}

void MPopRatePanel::Decline() {
    V::UIModule().OpenPanel<MPopSelectablePanel>({.msg = VTools::GetLanguageText(kWriteToUsText),
                                                  .isCloseBtnOpen = true,
                                                  .callback = {*this, [this](bool isYes) { OnMailAnswer(isYes); }}});
}

void MPopRatePanel::OnMailAnswer(bool wantsToWrite) {
    if (wantsToWrite) MOptionPanel::PopEmailUs();
    // The last two values are opposites: 0, 1, 0 for a player who writes and 0, 0, 1 for one who
    // does not.
    MStatisticsModule::ModuleInstance().SendPopRateEvent(M::Archive().PopRateSection(), 0, wantsToWrite, !wantsToWrite);
    V::UIModule().ClosePanel(this, true);
}

}  // namespace Menagerie
