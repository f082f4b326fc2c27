/*
 * Shows the launch progress, then turns into the title screen with its play and login buttons.
 * DoUpdate moves the bar until loading is done, then sets a flag once and plays the closing
 * animation; the buttons and the back key do nothing before that flag is set. Play closes the
 * panel and leads either to the first guide or to the home screen. A login calls back into
 * UpdateFBUIState, which lays the buttons out according to whether the save is bound to an
 * account.
 */
#include "game/foundation/launch/m_first_loading_panel.h"

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/account/m_account_login.h"
#include "game/home/m_home_pop_ui_helper.h"
#include "game/progression/guide/m_guide_module.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/services/statistics/m_hopper_event.h"
#include "game/shop/prompts/m_out_app_panel.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "platform/services/social_login.h"
#include "platform/ui/slider.h"

namespace Menagerie {
namespace {

// The play button stands 50 higher while the login button is shown.
constexpr Vec2 kPlayAboveLogin{0, 350};
constexpr Vec2 kPlayAlone{0, 300};

}  // namespace

struct MFirstLoadingPanelView : VBaseLoadingPanelView {
    Ref<RectTransform> bgRect;
    Ref<Button> playBtn;
    Ref<Button> fbBtn;
    Ref<Button> iosstoreBtn;
    Ref<CanvasGroup> barGroup;
    Ref<RectTransform> logo;

    // The progress bar and its text are fields of the base view, listed here together with this
    // view's own.
    VIEW_FIELDS(MFirstLoadingPanelView, progress_bar, progress_text, bgRect, playBtn, fbBtn, iosstoreBtn, barGroup,
                logo);
};

void MFirstLoadingPanel::DoStart() {
    VFirstLoadingPanel::DoStart();
    MV = GetView<MFirstLoadingPanelView>();
    MV->playBtn->onClick.Subscribe(*this, [this] { OnClickPlayGame(); });
    MV->fbBtn->onClick.Subscribe(*this, [this] { OnClickLoginFB(); });
    MV->iosstoreBtn->onClick.Subscribe(*this, [this] { LoginAppleStore(); });
    UpdateFBUIState();
}

void MFirstLoadingPanel::UpdateFBUIState() {
    // Also reached from a login's callback, which may come after the panel has been destroyed.
    if (isDestroyed() || !MV) return;

    const bool isUnbound = !M::Archive().isBound();
    MV->fbBtn->node().SetActive(isUnbound);
    MV->playBtn->rectTransform()->SetAnchoredPosition(isUnbound ? kPlayAboveLogin : kPlayAlone);
}

void MFirstLoadingPanel::DoUpdate() {
    VFirstLoadingPanel::DoUpdate();
    if (showRate() < 1) {
        NudgeBar();
    } else if (!_isLoadCompelte) {
        // Set once, so the animation starts a single time although this runs every frame.
        _isLoadCompelte = true;
        // NudgeBar covers only half of the remaining gap at a time, so the bar has to be put at
        // its end here.
        MV->progress_bar->SetValue(1);
        PlayLoadedAnimation();
    }
}

void MFirstLoadingPanel::Closed() {
    // The tweens move parts of this panel's view, so they are stopped before the base class closes
    // it.
    KillTweensOwnedBy(*this);
    VFirstLoadingPanel::Closed();
}

void MFirstLoadingPanel::OnPressBack() {
    Log::Info("PRESS BACK");
    if (_isLoadCompelte) V::UIModule().OpenPanel<MOutAppPanel>();
}

void MFirstLoadingPanel::NudgeBar() {
    const float shown = showRate();
    // The first nine tenths of the loading fill 0.45 of the bar and the last tenth fills the other
    // 0.55. A rate of 0.5 maps to 0.25, 0.9 to 0.45 and 0.95 to 0.725, with no jump where the two
    // parts meet.
    const float mapped = shown < 0.9f ? shown * 0.5f : 0.45f + (shown - 0.9f) / 0.1f * 0.55f;
    Slider& bar = *MV->progress_bar;
    // Goes half of the way each frame, from 0.2 to 0.3 for a target of 0.4, and does not move back
    // when the target is lower.
    if (mapped > bar.value()) bar.SetValue(Lerp(bar.value(), mapped, 0.5f));
}

void MFirstLoadingPanel::PlayLoadedAnimation() {
    TweenFade(*this, MV->barGroup, 0, 0.5f);

    // The logo crouches, leaps out of the picture and drops back in.
    Sequence(*this)
        .AppendInterval(0.4f)
        .Append(TweenAnchoredY(*this, MV->logo, -780, 0.15f))
        .Append(TweenAnchoredY(*this, MV->logo, 100, 0.6f))
        .Append(TweenAnchoredY(*this, MV->logo, -620, 0.8f))
        .Append(TweenAnchoredY(*this, MV->logo, -600, 0.15f))
        .Unscaled();

    // Meanwhile the view sinks to the foot of the background, where the buttons are.
    const float foot = MV->bgRect->height() - rectTransform()->height();
    // With a background 2400 high and a panel 1920 high, the foot is 480: the view goes to 480 and
    // settles at 440. This takes 1.8 seconds beside the logo's 2.1.
    Sequence(*this)
        .AppendInterval(0.5f)
        .Append(TweenAnchoredY(*this, MV->bgRect, foot, 1))
        .Append(TweenAnchoredY(*this, MV->bgRect, foot - 40, 0.3f))
        .Unscaled();
}

void MFirstLoadingPanel::OnClickPlayGame() {
    if (!_isLoadCompelte) return;

    MHopperEvent::SendHopper(MHopperEvent::kPlayPressed);
    V::UIModule().ClosePanel(this);
    MBussinessScene* zoo = MBussinessScene::Current();
    // Without a zoo scene the panel just closes, since all that follows needs the scene.
    if (!zoo) return;

    zoo->PlayFirstCameraAnimation();
    zoo->CreateBuildingPreview();
    // Both conditions are needed: a player at stage 2 with guides left goes to the home screen
    // like everyone else.
    if (M::ItemModule().GetGameStage() == 1 && !M::GuideModule().IsAllGuideFinish()) return Welcome();

    V::Panel<MDesignHousePanel>()->UpdateDesignHouseImmediately();
    MHomePopUIHelper::OpenHomeAndCheckPopPanel();
}

void MFirstLoadingPanel::Welcome() {
    MGuidePanel& guide = *V::Panel<MGuidePanel>();
    // The launch has already asked for the guide panel, but it may not be open yet. In that case
    // the guide begins from the opening callback, so it starts once on either path.
    if (guide.isOpened()) return guide.BeginFirstLoadGuide();

    Log::Error("场景加载完成的回调比loading的晚");
    V::UIModule().OpenPanel<MGuidePanel>(true, {guide, [](MGuidePanel& opened) { opened.BeginFirstLoadGuide(); }});
}

void MFirstLoadingPanel::OnClickLoginFB() {
    if (!_isLoadCompelte) return;
    Log::Info("OnClickLoginFB");
    Make<MFBAcountLogin>(loginUpdate())->Login();
}

void MFirstLoadingPanel::LoginAppleStore() {
    if (!_isLoadCompelte) return;
    Log::Info("LoginAppleStore");
    // The sign-in service is a component on the button's own node. Where it is absent, the click
    // does nothing more.
    if (const Ref<SignInWithApple> service = MV->iosstoreBtn->node().Get<SignInWithApple>()) {
        Make<MAppleAccountLogin>(service, loginUpdate())->Login();
    }
}

// Shared by both logins, so either one refreshes the buttons through the same method.
Callback<> MFirstLoadingPanel::loginUpdate() {
    return {*this, [this] { UpdateFBUIState(); }};
}

}  // namespace Menagerie
