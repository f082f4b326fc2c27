/*
 * Shows the next level's target and price, takes one choice from the player and carries a Play
 * through to the start of the level. A Play checks the funds, lets a ticket fly if there is one,
 * closes the panel, and after a short delay pays and calls StartGame(). _hasChosen blocks a second
 * choice within one opening, while _isStarting and _start outlast the closing, until the level has
 * been started or another screen calls it off.
 */
#include "game/mahjong/ui/m_enter_game_panel.h"

#include "framework/assets/v_load_module.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/ui/m_base_ui_comp.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/m_home_panel.h"
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/ui/boosters/m_upgrade_prop_offer.h"
#include "game/mahjong/ui/current_level_row.h"
#include "game/mahjong/ui/m_upgrade_prop_help_panel.h"
#include "game/shop/bank/m_bank_panel.h"
#include "platform/anim/animator.h"
#include "platform/render/texture.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

namespace {

constexpr int kNoMoreLevelsText = 100212;
constexpr int kLevelText = 100301;

constexpr char BG_PATH[] = "uiproject/assets/vbundles/texture2d/";
constexpr char kUsualBackground[] = "box_panda_bg.png";

constexpr float kTicketFlightSeconds = 0.5f;
constexpr Vec3 kLandedTicketScale{0.5f, 0.5f, 1};
/// From the start of the closing until the entry is paid and the level starts.
constexpr float kSecondsUntilStart = 0.28f;

std::string GetTexturePath(const MTargetCardData& target) {
    // An empty name falls back to the panda picture. The folder is put in front in both cases, so
    // the data needs only the file name.
    return BG_PATH + (target.EntergameBGName.empty() ? kUsualBackground : target.EntergameBGName);
}

// An area without a case of its own gets the panda title. PreLoadAsset() and ShowTarget() both ask
// here, so the template that is loaded is the one that is built.
std::string_view TitleTemplateOf(const MTargetCardData& target) {
    switch (target.eTargetType) {
        case EAnimalArea::ELEPHANT: return "eg_elephant";
        case EAnimalArea::FLAMLNGO: return "eg_flamlngo";
        case EAnimalArea::RED_PANDA: return "eg_redpanda";
        case EAnimalArea::GIRAFFE: return "eg_giraffe";
        default: return "eg_panda";
    }
}

}  // namespace

struct MEGAnimatorView : VView {
    Ref<Label> text;

    VIEW_FIELDS(MEGAnimatorView, text);
};

/// The level's number, dressed for the target's area.
class MEGAnimObject final : public MComponent<MEGAnimatorView> {
public:
    MEGAnimObject(std::string_view templateName, const Ref<Node>& parent, std::string title)
        : MComponent(templateName, parent) {
        // Without a view the title stays blank and the panel carries on; PlayCloseAnimation()
        // makes the same check.
        if (MV) MV->text->SetText(std::move(title));
    }

    void PlayCloseAnimation() const {
        if (MV) gameobject()->Get<Animator>()->Play("hide");
    }
};

struct MEnterGamePanelView : VView {
    Ref<RectTransform> title_recttransform;
    Ref<RawImage> bg_rawimage;
    Ref<Image> target_image;
    Ref<Label> costnum_label;
    Ref<Button> close_button;
    Ref<Button> play_button;

    Ref<Button> play2ticket_button;
    Ref<Image> ticketline_image;  ///< Strikes the fee out.
    Ref<RectTransform> preson_recttransform;
    Ref<RectTransform> ticket_recttransform;
    Ref<Image> ticket_image;
    Ref<Label> ticket_label;
    Ref<RectTransform> flyticket_recttransform;
    Ref<RectTransform> flytickpos_recttransform;

    Ref<RectTransform> upgradeProp_recttransform;
    Ref<Button> upgrade_help_button;

    VIEW_FIELDS(MEnterGamePanelView, title_recttransform, bg_rawimage, target_image, costnum_label, close_button,
                play_button, play2ticket_button, ticketline_image, preson_recttransform, ticket_recttransform,
                ticket_image, ticket_label, flyticket_recttransform, flytickpos_recttransform,
                upgradeProp_recttransform, upgrade_help_button);
};

bool MEnterGamePanel::OpenMEnterGamePanel() {
    if (IsStartUnderWay()) return false;
    if (!CurrentLevelRow()) {
        V::Panel<MMsgPanel>()->Msg(VTools::GetLanguageText(kNoMoreLevelsText));
        return false;
    }

    V::UIModule().OpenPanel<MEnterGamePanel>();
    M::FloatPanel().ChangeCurrency(true, false, false);
    return true;
}

bool MEnterGamePanel::IsStartUnderWay() {
    // _isStarting covers the time from Play to StartGame(), and isUnderWay() the level itself.
    // PayAndStart() clears the first in the same callback that starts the level.
    return V::Panel<MEnterGamePanel>()->_isStarting || MGamePlaySingle::Current().isUnderWay();
}

MEnterGamePanel::MEnterGamePanel() : MGuidedPanel("entergame_panel") {
    Needs({MTools::GetAtlasPath(EAtlas::egpanel_anim)});
}

VBundleList MEnterGamePanel::PreLoadAsset(const VArgs& args) {
    // The layouts tell whether the clean booster is worth upgrading.
    std::vector<std::string> paths =
        GLTools::GetMahjongLayoutPath(MGLogicAssetModule::GetGameLevelDataKeyByGameStage());
    // Without a target neither picture nor title is loaded; Open() then skips ShowTarget() on the
    // same condition.
    if (const MTargetCardData* target = MGamePlaySingle::Current().GetMTargetCardMsg()) {
        paths.push_back(GetTexturePath(*target));
        paths.push_back(MTools::GetComponentPath(TitleTemplateOf(*target)));
    }

    // The base class's list is extended, not replaced, so its own bundles still load.
    VBundleList bundles = MGuidedPanel::PreLoadAsset(args);
    for (const std::string& path : paths) bundles.push_back(V::LoadModule().GetBundle(path));
    return bundles;
}

void MEnterGamePanel::DoStart() {
    MGuidedPanel::DoStart();
    // Made before the first opening, because Open() and AcceptChoice() use it without a check.
    _upgradeOffer = MakeChild<MUpgradePropOffer>(&MV->upgradeProp_recttransform->node());
    // Both play buttons share one handler. Only one of them is visible at a time, and
    // OnClickPlay() picks the payment from the ticket count at the tap, not from the button.
    OnClick(MV->play_button, [this] { OnClickPlay(); });
    OnClick(MV->play2ticket_button, [this] { OnClickPlay(); });
    OnClick(MV->close_button, [this] { OnClickClose(); });
    OnClick(MV->upgrade_help_button, [this] { OnOpenHelpPanel(); });
}

void MEnterGamePanel::Open(bool direct, const VArgs& args) {
    MGuidedPanel::Open(direct, args);
    _hasChosen = false;

    if (const MTargetCardData* target = MGamePlaySingle::Current().GetMTargetCardMsg()) ShowTarget(*target);
    if (const GamelevelRowData* level = CurrentLevelRow())
        MV->costnum_label->SetText(MTools::FormatMoney(level->enterfee));
    RefreshTicketsOrDollarState();
    // The last choice switched the offer off in AcceptChoice(), so each opening has to switch it
    // on again.
    _upgradeOffer->SetChoosable(true);
    _upgradeOffer->RefreshUpgradePropUsable();
}

void MEnterGamePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    MGuidedPanel::Close(direct, gcAssetsMemoryWhenClosed);
    // The title plays its own "hide" while the panel closes, so it must live until Closed()
    // removes it.
    if (_titleAnimation) _titleAnimation->PlayCloseAnimation();
}

void MEnterGamePanel::Closed() {
    RemoveTitle();
    MV->bg_rawimage->SetTexture(nullptr);
    MGuidedPanel::Closed();
}

void MEnterGamePanel::ShowTarget(const MTargetCardData& target) {
    SetBgTexture(GetTexturePath(target));
    MV->target_image->SetSprite(GetSprite(target.PicName));

    const std::string title = fmt::format("{} {}", VTools::GetLanguageText(kLevelText), M::ItemModule().GetGameStage());
    // If the panel is opened again without a Closed() in between, the old title would otherwise
    // stay under the same parent as the new one.
    RemoveTitle();
    _titleAnimation = MakeChild<MEGAnimObject>(TitleTemplateOf(target), &MV->title_recttransform->node(), title);
}

void MEnterGamePanel::SetBgTexture(const std::string& path) {
    // The panel holds the picture's bundle while it is open, so this use is not needed.
    const std::shared_ptr<Texture> picture = V::LoadModule().GetAsset<Texture>(path);
    V::LoadModule().RetrieveAsset(path);

    // A failed load is logged, and the null is still set below, so the picture of an earlier level
    // does not stay behind this one.
    if (!picture) Log::Error("没有加载到对应的进场图片");
    MV->bg_rawimage->SetTexture(picture);
}

void MEnterGamePanel::RemoveTitle() {
    // The member is emptied before the removal, so a further call finds nothing to remove.
    if (_titleAnimation) RemoveFromDirveList(std::exchange(_titleAnimation, nullptr), true);
}

void MEnterGamePanel::RefreshTicketsOrDollarState() {
    const int tickets = M::ItemModule().GetTicket();
    // One ticket is enough to strike out the fee and swap the play buttons; at 0 the fee's button
    // is back.
    const bool hasTicket = tickets > 0;

    MV->preson_recttransform->node().SetActive(hasTicket);
    MV->ticket_recttransform->node().SetActive(hasTicket);
    MV->ticketline_image->node().SetActive(hasTicket);
    MV->play2ticket_button->node().SetActive(hasTicket);
    MV->play_button->node().SetActive(!hasTicket);
    // PlayForTicket() leaves the flying ticket visible where it landed, so it is hidden again
    // here.
    MV->flyticket_recttransform->node().SetActive(false);
    MV->ticket_label->SetText(MTools::FormatMoney(tickets));
}

bool MEnterGamePanel::AcceptChoice() {
    _upgradeOffer->SetChoosable(false);
    // The first call finds false and returns true; later ones find true and return false, until
    // Open() resets the flag.
    return !std::exchange(_hasChosen, true);
}

void MEnterGamePanel::OnClickPlay() {
    const GamelevelRowData* level = CurrentLevelRow();
    // The level is checked first, so that a missing row does not use up the choice.
    if (!level || !AcceptChoice()) return;

    const MItemModule& items = M::ItemModule();
    // Only a player short of both is sent to the bank. For a fee of 500, 300 dollars and one
    // ticket go on, while 300 dollars and no ticket stop here. _isStarting is not set yet, so this
    // does not count as a start.
    if (items.GetDollar() < level->enterfee && items.GetTicket() <= 0) {
        CloseSelf();
        MBankPanel::OpenThenReturnHome();
        return;
    }

    // Ends whatever an earlier start left on this owner before new steps are added to it.
    _start.Renew();
    _isStarting = true;
    // A ticket is used first, even when the player could afford the fee.
    if (items.GetTicket() > 0) return PlayForTicket();

    // The bar is handed the balance as it will be after the payment: with 1200 dollars and a fee
    // of 500 it gets 700, while the items still hold 1200.
    M::FloatPanel().ChangeCurrency(true, false, false, items.GetDollar() - level->enterfee, items.GetGold());
    PayAndStart(EItem::DOLLAR, level->enterfee);
}

void MEnterGamePanel::PlayForTicket() {
    // Runs ahead of the payment in the same way: 3 tickets are shown as 2 until PayAndStart()
    // really takes one.
    MV->ticket_label->SetText(MTools::FormatMoney(M::ItemModule().GetTicket() - 1));

    const Ref<RectTransform>& flying = MV->flyticket_recttransform;
    flying->node().SetActive(true);
    // Both tweens belong to _start and last equally long. Renewing the owner drops the flight
    // together with its OnComplete, so a start called off in mid-air never reaches the payment.
    TweenScale(_start, &flying->node(), kLandedTicketScale, kTicketFlightSeconds).From(1).Unscaled();
    TweenAnchoredMove(_start, flying, GetViewPortPointByTF(MV->flytickpos_recttransform->node()), kTicketFlightSeconds)
        .From(GetViewPortPointByTF(MV->ticket_image->node()))
        .Unscaled()
        .OnComplete([this] { PayAndStart(EItem::TICKET, 1); });
}

void MEnterGamePanel::PayAndStart(EItem item, int price) {
    CloseSelf();
    // The entry is paid in the same step as the level starts, so a start that is called off costs nothing.
    Delay(_start, kSecondsUntilStart, [this, item, price] {
        _isStarting = false;
        MItemModule& items = M::ItemModule();
        // The price goes in as a negative change: -1 for a ticket, -500 for a fee of 500.
        items.ModifyItemNumWithEResourceStatisticsServer(item, -price, EResourcePointKey::level_entry,
                                                         items.GetGameStage());
        MGamePlaySingle::Current().StartGame();
    });
}

void MEnterGamePanel::OnScreenEnded() {
    // Another screen that comes before the level calls the start off; nothing has been paid yet. The entry has closed
    // itself by then, and is ended all the same.
    _start.Renew();
    // If this stayed true, IsStartUnderWay() would go on holding and OpenMEnterGamePanel() would
    // refuse to open the panel again.
    _isStarting = false;
}

void MEnterGamePanel::OnClickClose() {
    // The back key comes here too. Once Play has been accepted, neither it nor the close button
    // can lead home while the ticket is flying.
    if (!AcceptChoice()) return;
    MHomePanel::OpenWithCurrencyBar();
    CloseSelf();
}

void MEnterGamePanel::OnOpenHelpPanel() {
    // Asking for help uses up the choice as well, so a Play cannot slip in while the panel closes.
    // The next opening allows a new one.
    if (!AcceptChoice()) return;
    _upgradeOffer->KeepForNextOpening();
    CloseSelf();
    V::UIModule().OpenPanel<MUpgradePropHelpPanel>();
}

}  // namespace Menagerie
