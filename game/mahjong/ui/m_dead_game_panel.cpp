/*
 * Fills the stalemate panel for the booster in its arguments, lines the pointer up with that
 * booster's button and highlights the button after a delay. The button itself belongs to
 * MGamingPanel, which supplies the position, the highlight and the guide targets and so has to
 * exist while this panel is in use. Closing cancels the delay and puts the highlight out; giving
 * up also opens the failure panel and closes the in-level one.
 */
#include "game/mahjong/ui/m_dead_game_panel.h"

#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/dialog_page.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/mahjong/ui/m_gaming_panel.h"
#include "game/mahjong/ui/m_real_fail_panel.h"

namespace Menagerie {
namespace {

constexpr int kNoMoveText = 100705;
constexpr int kTryShuffleText = 100706;
constexpr int kTryCleanText = 100707;

constexpr Vec2 kUsualBoxSize{346, 206};
constexpr float kSecondsUntilHighlight = 2;

/// Fills a speech box from a text of the form "width|height~words". One without that head leaves it as it is.
void SetText(const Image& box, Label& label, int textID) {
    // "300|120~No moves" has its tilde at 7 and is parsed. "No moves" has none and "~No moves" has
    // it at 0, so both leave the box and the label untouched.
    const std::size_t tilde = VTools::GetLanguageText(textID).find('~');
    if (tilde == std::string::npos || tilde == 0) return;

    const DialogPage page = DialogPage::FromText(textID, kUsualBoxSize);
    box.node().Get<RectTransform>()->SetSize(page.bubbleSize);
    label.SetText(page.text);
}

MGamingPanel& GamingPanel() {
    return *V::Panel<MGamingPanel>();
}

}  // namespace

struct MDeadGamePanelView : VView {
    Ref<Button> endgame_button;
    Ref<Image> one_dialogRect_image;
    Ref<Label> one_dialog_label;
    Ref<Image> two_dialogRect_image;
    Ref<Label> two_dialog_label;
    Ref<Image> prop_image;
    Ref<RectTransform> pointer_recttransform;

    VIEW_FIELDS(MDeadGamePanelView, endgame_button, one_dialogRect_image, one_dialog_label, two_dialogRect_image,
                two_dialog_label, prop_image, pointer_recttransform);
};

MDeadGamePanel::MDeadGamePanel() : MGuidedPanel("deadgame_panel") {
    Needs({MTools::GetAtlasPath(EAtlas::item_icons)});
}

void MDeadGamePanel::DoStart() {
    MGuidedPanel::DoStart();
    OnClick(MV->endgame_button, [this] { OnClickEndGame(); });
}

void MDeadGamePanel::Open(bool direct, const VArgs& args) {
    MGuidedPanel::Open(direct, args);
    // Kept beyond this call because Close() has to put out the highlight of the same booster.
    _deadPanelUIArgs = args.Get<Args>();

    const EItem booster = _deadPanelUIArgs.ItemType;
    SetText(*MV->one_dialogRect_image, *MV->one_dialog_label, kNoMoveText);
    // A booster other than shuffle gets the clean text, while the icon and the pointer follow the
    // booster itself.
    SetText(*MV->two_dialogRect_image, *MV->two_dialog_label,
            booster == EItem::SHUFFLE_FUN ? kTryShuffleText : kTryCleanText);
    MV->prop_image->SetSprite(MTools::GetItemIcon(booster));
    RectTransform& pointer = *MV->pointer_recttransform;
    // Only the height is taken from the button. A pointer at x 40 and a button at (300, -120) give
    // (40, -120).
    pointer.SetAnchoredPosition({pointer.anchoredPosition().x, GamingPanel().GetPropBtnPoint(booster).y});

    Delay(_highlightDelay, kSecondsUntilHighlight, [booster] {
        GamingPanel().ShowPropBtnHighLight(booster, true, true);
    }).Scaled();
}

void MDeadGamePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    MGuidedPanel::Close(direct, gcAssetsMemoryWhenClosed);
    // Drops a highlight that is still pending. If the panel closes within the two seconds, the
    // button would otherwise light up afterwards, with nothing left here to put it out.
    _highlightDelay.Renew();
    GamingPanel().ShowPropBtnHighLight(_deadPanelUIArgs.ItemType, false, true);
}

void MDeadGamePanel::DoDestroy() {
    _highlightDelay.EndLife();
    MGuidedPanel::DoDestroy();
}

bool MDeadGamePanel::IsReady2Guide() const {
    return isOpened() && GamingPanel().isOpened();
}

std::optional<MGuideUITargetArgs> MDeadGamePanel::FindGuideTarget(std::string_view name) const {
    return GamingPanel().FindGuideTarget(name);
}

void MDeadGamePanel::OnClickEndGame() {
    // Closing already: a booster has worked, or this is a second tap.
    if (!IsDeaded()) return;

    // This panel goes first, while the in-level one is still open, because Close() calls into it.
    CloseSelf();
    M::FloatPanel().ChangeCurrency(true, false, false);
    V::UIModule().OpenPanel<MRealFailPanel>();
    V::UIModule().ClosePanel<MGamingPanel>(true);
}

}  // namespace Menagerie
