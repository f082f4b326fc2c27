/*
 * Runs the options screen: sound, music and notification switches, language, account, restoring
 * purchases and contact. DoStart wires the buttons and creates the switch components, and Open
 * refreshes all that depends on the current state. The account part has its own method,
 * UpdateFBUIState, because a login started here can finish at a later time and has to redraw it.
 */
#include "game/home/options/m_option_panel.h"

#include "framework/store/v_iap_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/foundation/widgets/volume_buttons.h"
#include "game/home/account/m_account_login.h"
#include "game/home/m_home_panel.h"
#include "game/home/options/m_language_panel.h"
#include "game/progression/notifications/m_notify_btn.h"
#include "game/services/sdk/qorva_sdk_util.h"
#include "platform/host/application.h"
#include "platform/services/analytics.h"

namespace Menagerie {
namespace {

constexpr int kUnboundText = 100406;
constexpr int kBoundText = 100407;
constexpr int kVersionText = 100408;

// The box is 170 lower once the save is bound, as the login button is hidden then.
constexpr float kUnboundBoxHeight = 920;
constexpr float kBoundBoxHeight = 750;

void OnClickRestore() {
    V::IAP().RequestRestoreTransactions();
}

void OnClickRateUs() {
    QorvaSDKUtil::OpenAppStoreURL();
}

void OnClickEmailUs() {
    MOptionPanel::PopEmailUs();
}

}  // namespace

struct MOptionPanelView : VView {
    Ref<RectTransform> box_recttransform;
    Ref<Button> close_button;
    Ref<Button> music_button;
    Ref<Image> music_image;
    Ref<Button> sound_button;
    Ref<Image> sound_image;
    Ref<Button> inform_button;
    Ref<Image> inform_image;
    Ref<Button> language_button;
    Ref<Label> desc_label;
    Ref<Image> accounticon_image;
    Ref<Button> fb_button;
    Ref<Button> restore_button;
    Ref<Button> rateus_button;
    Ref<Button> emailus_button;
    Ref<Label> edition_label;

    VIEW_FIELDS(MOptionPanelView, box_recttransform, close_button, music_button, music_image, sound_button, sound_image,
                inform_button, inform_image, language_button, desc_label, accounticon_image, fb_button, restore_button,
                rateus_button, emailus_button, edition_label);
};

void MOptionPanel::PopEmailUs() {
    // The user id goes into the body of the mail, so that the sender can be matched with an
    // account.
    QorvaSDKUtil::SendEmailToUS(
        fmt::format("userID = {}\n\nPlease write down your idea.\nThanks!", SessionAnalytics::Current().userId()));
}

MOptionPanel::MOptionPanel() : MPanel("options_panel") {}

MOptionPanel::~MOptionPanel() = default;

void MOptionPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
    OnClick(MV->language_button, [this] { OnChangeLanguage(); });
    OnClick(MV->fb_button, [this] { OnClickLoginFB(); });
    OnClick(MV->restore_button, &OnClickRestore);
    OnClick(MV->rateus_button, &OnClickRateUs);
    OnClick(MV->emailus_button, &OnClickEmailUs);

    // Each component takes over a button and its picture. They are made once here, and Open only
    // redraws them.
    _btnComponents.push_back(std::make_unique<MusicBtn>(MV->music_button, MV->music_image));
    _btnComponents.push_back(std::make_unique<SoundBtn>(MV->sound_button, MV->sound_image));
    _btnComponents.push_back(std::make_unique<MNotifyBtn>(MV->inform_button, MV->inform_image));
}

void MOptionPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    MV->edition_label->SetText(VTools::GetLanguageText(kVersionText) + Application::version());
    UpdateFBUIState();
    // Done on every opening, since the components draw from the sprite atlas, which the panel may
    // lack while it is closed.
    for (const auto& each : _btnComponents) each->DoRefresh(spriteAtlas());
}

// Reads everything from the save, so Open and the end of a login can both call it, and a login
// that failed leaves the view as it was.
void MOptionPanel::UpdateFBUIState() {
    if (!spriteAtlas()) return;  // A login may end after this panel has closed.

    const MArchive& save = M::Archive();
    MV->fb_button->node().SetActive(!save.isBound());
    MV->desc_label->SetText(VTools::GetLanguageText(save.isBound() ? kBoundText : kUnboundText));
    if (save.isBound()) {
        // Every bound platform other than iOS gets the Facebook picture, so a further platform
        // would need its own case here.
        const bool isApple = save.bind_platform_name == MAccountLogin::iOSPlatform;
        MV->accounticon_image->SetSprite(GetSprite(isApple ? "img_ios" : "img_facebook"));
    }
    MV->box_recttransform->SetSize(kVertical, save.isBound() ? kBoundBoxHeight : kUnboundBoxHeight);
    // Rebuilt at once, so that the contents fit the new height without waiting for a later layout
    // pass.
    Layout::Rebuild(*MV->box_recttransform);
}

void MOptionPanel::OnClickClose() {
    // Has to come before ReturnHome, which does nothing while it finds the player on another
    // screen.
    CloseSelf();
    MHomePanel::ReturnHome();
}

void MOptionPanel::OnChangeLanguage() {
    // Goes straight to the language panel without passing through home; that panel opens this one
    // again when it is closed.
    V::UIModule().OpenPanel<MLanguagePanel>();
    CloseSelf();
}

void MOptionPanel::OnClickLoginFB() {
    Log::Info("OnClickLoginFB");
    // The callback is tied to this panel and carries no result; the view learns the outcome from
    // the save.
    Make<MFBAcountLogin>(Callback<>(*this, [this] { UpdateFBUIState(); }))->Login();
}

}  // namespace Menagerie
