/*
 * Offers the Facebook login in place of the home screen and reports to the statistics what the
 * player did. Opening fills two reward slots from the same list that the login pays out. Pressing
 * login starts a login that runs on its own, after which the panel closes just as it does for the
 * close and back buttons.
 */
#include "game/home/account/m_fb_login_panel.h"

#include "game/foundation/ui/panel_kit.h"
#include "game/home/account/m_account_login.h"
#include "game/home/m_home_panel.h"
#include "game/services/statistics/m_statistics_module.h"

namespace Menagerie {
namespace {

// The status of an "FbLogin" record.
constexpr int kClosed = 0;
constexpr int kLoginPressed = 1;

}  // namespace

struct MFBLoginPanelView : VView {
    Ref<Button> close_button;
    Ref<Button> login_button;
    Ref<Image> item1_image;
    Ref<Label> item1_label;
    Ref<Image> item2_image;
    Ref<Label> item2_label;

    VIEW_FIELDS(MFBLoginPanelView, close_button, login_button, item1_image, item1_label, item2_image, item2_label);
};

void MFBLoginPanel::OpenInsteadOfHome(std::string source) {
    V::UIModule().ClosePanel<MHomePanel>();
    M::FloatPanel().ChangeCurrency(false, false, false);
    V::UIModule().OpenPanel<MFBLoginPanel>({.source = std::move(source)});
}

MFBLoginPanel::MFBLoginPanel() : MPanel("fb_login_panel", EFixDepthPanel::FBCompare) {
    // `Open` takes the reward icons from this atlas.
    Needs({MTools::GetAtlasPath(EAtlas::item_icons)});
}

void MFBLoginPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
    OnClick(MV->login_button, [this] { OnClickLoginFB(); });
}

void MFBLoginPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // Opened without arguments, the panel keeps the source that it had before, at first the
    // default.
    if (const Args* given = args.Find<Args>()) aliStatus = given->source;

    const std::vector<MProductItem> reward = MFBAcountLogin::Reward();
    const auto show = [&](std::size_t index, Image& icon, Label& count) {
        // The slot's parent is switched, so icon and count vanish together. With one reward, slot
        // 0 is filled and slot 1 hidden; a third reward would have no slot.
        icon.node().parent()->SetActive(index < reward.size());
        if (index >= reward.size()) return;
        icon.SetSprite(MTools::GetItemIcon(reward[index].item));
        count.SetText(MTools::FormatMoney(reward[index].count));
    };
    show(0, *MV->item1_image, *MV->item1_label);
    show(1, *MV->item2_image, *MV->item2_label);
}

void MFBLoginPanel::OnClickLoginFB() {
    Log::Info("OnClickLoginFB");
    Make<MFBAcountLogin>()->Login();
    MStatisticsModule::ModuleInstance().SendFBLoginPopEvent(aliStatus, kLoginPressed);
    // Leaves by the shared closing path, so one press is recorded as `kLoginPressed` and then as
    // `kClosed`.
    OnClickClose();
}

void MFBLoginPanel::OnClickClose() {
    CloseSelf();
    MHomePanel::ReturnHome();
    MStatisticsModule::ModuleInstance().SendFBLoginPopEvent(aliStatus, kClosed);
}

}  // namespace Menagerie
