/*
 * Walks one login through a chain of callbacks, each made by `Then` so that the login outlives the
 * wait. `Login` raises the busy overlay, the derived class signs in, and the user id that it gets
 * is used to fetch the account's cloud save. If there is none, the device's save is bound to the
 * account; otherwise the comparison panel lets the player choose, and keeping the device's save
 * comes back through `ComparePanelCloseCallBack`. Failed steps meet in `PopLoginFailTips`. The
 * Facebook variant pays a reward for binding, the Apple one does not.
 */
#include "game/home/account/m_account_login.h"

#include <stdexcept>

#include "framework/core/v_tools.h"
#include "framework/save/v_cloud_copy.h"
#include "framework/tables/progression_tables.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_common_box_panel.h"
#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/dialogs/m_got_item_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/account/m_archive_comparison_panel.h"
#include "game/home/account/m_fb_module.h"
#include "platform/core/log.h"
#include "platform/services/social_login.h"

namespace Menagerie {
namespace {

constexpr int kRewardRow = 10001;

constexpr int kSaveIsSafeText = 100407;
constexpr int kFailedText = 100410;
constexpr int kBoundText = 100415;

// The overlay has to go as well as the message come, because `Login` refuses to start while the
// overlay is not closed.
void EndWithMessage(int textID, Callback<bool> onAnswer = {}) {
    V::UIModule().ClosePanel<MDoingPanel>(true);
    V::UIModule().OpenPanel<MCommonBoxPanel>({.msg = VTools::GetLanguageText(textID), .callback = std::move(onAnswer)});
}

/// Throws for a text that must not replace the device's save.
std::shared_ptr<MArchive> ReadCloudSave(const std::string& json, const std::string& platform,
                                        const std::string& userId) {
    const std::shared_ptr<MArchive> cloud = MArchive::ReadReplacement(json);
    // Its binding decides where all later uploads go. Found under this account's name, it is this account's unless it
    // is bound whole to another: one whose binding cannot be read is bound to this account as it is taken.
    const bool isBoundWhole = !cloud->bind_platform_name.empty() && !cloud->bind_platform_id.empty();
    // A save bound to "facebook" and id "7" passes for that pair and throws for "facebook" and
    // "8". With either half empty it passes for whoever signed in.
    if (isBoundWhole && (cloud->bind_platform_name != platform || cloud->bind_platform_id != userId)) {
        throw std::runtime_error("the save is bound to another account");
    }
    return cloud;
}

}  // namespace

MAccountLogin::MAccountLogin(std::string platform, Callback<> updateUIState)
    : _platForm(std::move(platform)), _updateUIState(std::move(updateUIState)) {}

// The steps belong to the module and not to the login, which has no other holder than the
// callbacks themselves.
const Owner& MAccountLogin::stepOwner() {
    return M::FBModule();
}

void MAccountLogin::Login() {
    VUIModule& ui = V::UIModule();
    // The first test covers an overlay that is requested but not open yet, so two quick presses
    // start one login. The second covers one that is already there.
    if (ui.IsPanelWillOpened<MDoingPanel>() || !V::Panel<MDoingPanel>()->isClosed()) return;
    // Signing in waits until the overlay is open, so even an immediate failure finds it there to
    // close.
    ui.OpenPanel<MDoingPanel>(false, Then<MDoingPanel&>([this](MDoingPanel&) { SignIn(); }));
}

void MAccountLogin::PopLoginFailTips() {
    Log::Info("弹出登录失败界面");
    EndWithMessage(kFailedText);
}

void MAccountLogin::TryDownloadArchive(const std::string& userId) {
    using Text = const std::string&;
    // The id handed on is the one that came with the answer.
    const auto onAnswer = [this](Text, Text id, bool success, Text json) { DownloadArchive(id, success, json); };
    M::Archive().DownloadSpecifyArchive(_platForm, userId, Then<Text, Text, bool, Text>(onAnswer));
}

void MAccountLogin::DownloadArchive(const std::string& userId, bool success, const std::string& json) {
    if (!success) {
        Log::Error("网络通信不成功");
        return PopLoginFailTips();
    }
    // Success with an empty text means that the account has no save yet, so there is nothing to
    // choose between.
    if (json.empty()) return BindDeviceSave(userId);
    OfferChoice(userId, json);
}

// Binding comes first: the interface is refreshed and the success message shown only once it has
// held. The reward follows when that message is answered.
void MAccountLogin::BindDeviceSave(const std::string& userId) {
    if (!M::Archive().BindAccountInfo(_platForm, userId)) {
        Log::Info("fb没绑定成功");
        return PopLoginFailTips();
    }

    _updateUIState();
    Log::Info("{} 平台成功绑定", _platForm);
    EndWithMessage(kBoundText, Then<bool>([this](bool) { ConfirmPanelCallBack(); }));
}

/// The save is bound by now, so the reward is paid however the message was dismissed.
void MAccountLogin::ConfirmPanelCallBack() {
    DistributeLoginedRewardCallback();
}

// The text is read while the overlay is still up, so an unusable save ends in the ordinary failure
// message and the comparison never opens.
void MAccountLogin::OfferChoice(const std::string& userId, const std::string& json) {
    std::shared_ptr<MArchive> cloud;
    try {
        cloud = ReadCloudSave(json, _platForm, userId);
    } catch (const std::exception& error) {
        // Never the text itself: it holds the id that unlocks it.
        Log::Error("整个存档丢失 error:{},length:{}", MaskAccount(error.what(), _platForm, userId), json.size());
        return PopLoginFailTips();
    }

    V::UIModule().ClosePanel<MDoingPanel>(true);
    // Both sides carry the account that signed in, since either choice ends in binding to it. The
    // local side has no text, because the device's save is already in place.
    V::UIModule().OpenPanel<MArchiveComparisonPanel>(
        {.cloud = MAccountComparisonArgs::Of(*cloud, json, _platForm, userId),
         .local = MAccountComparisonArgs::Of(M::Archive(), {}, _platForm, userId),
         .selectCallBack = Then<>([this] { ComparePanelCloseCallBack(); })});
}

void MAccountLogin::ComparePanelCloseCallBack() {
    _updateUIState();
}

std::vector<MProductItem> MFBAcountLogin::Reward() {
    std::vector<MProductItem> items;
    // A missing row yields an empty list. In each pair the item comes first and the count second,
    // so {7, 50} becomes 50 of item 7.
    if (const auto* row = V::RowData<FbloginRowData>(kRewardRow)) {
        for (const BaseIntList& pair : row->reward) {
            items.push_back({static_cast<EItem>(pair.list.at(0)), pair.list.at(1)});
        }
    }
    return items;
}

MFBAcountLogin::MFBAcountLogin(Callback<> updateUIState) : MAccountLogin(FacebookPlatform, std::move(updateUIState)) {}

void MFBAcountLogin::SignIn() {
    // A service that is already initialised goes straight to the account step; otherwise that step
    // waits for the module's answer.
    if (SocialLogin::Current().isInitialized()) return SwitchAccount();
    M::FBModule().Init(Then<bool>([this](bool success) { success ? SwitchAccount() : PopLoginFailTips(); }));
}

void MFBAcountLogin::SwitchAccount() {
    const auto onAnswer = [this](bool success, const std::string& userId) {
        success ? TryDownloadArchive(userId) : PopLoginFailTips();
    };
    // With `isSwitch` a standing session is logged out first, so the id comes from a new login and
    // not from the old session.
    M::FBModule().Login(Then<bool, const std::string&>(onAnswer), /*isSwitch=*/true);
}

void MFBAcountLogin::ComparePanelCloseCallBack() {
    // `KeepDeviceSave` sets the mark just before it calls back here. It is cleared before paying,
    // so a second pass finds nothing due.
    if (M::Archive().fbLoginReward() == MArchive::kLoginRewardDue) {
        M::Archive().SetFbLoginReward(MArchive::kNoLoginRewardDue);
        DistributeLoginedRewardCallback();
    }
    MAccountLogin::ComparePanelCloseCallBack();
}

// Reached in two ways: from the message after a first binding, and from the comparison when the
// mark is due. The items are credited before the panel opens, which only shows what was already
// given.
void MFBAcountLogin::DistributeLoginedRewardCallback() {
    const std::vector<MProductItem> reward = Reward();
    for (const auto& [item, count] : reward) {
        M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(item, count, EResourcePointKey::fb_login, 0);
        M::FloatPanel().UpdateCurrency(item);
    }
    MGotItemPanel::OpenGotItemPanel(reward, kSaveIsSafeText);
}

MAppleAccountLogin::MAppleAccountLogin(Ref<SignInWithApple> signInWithApple, Callback<> updateUIState)
    : MAccountLogin(iOSPlatform, std::move(updateUIState)), _signInWithApple(std::move(signInWithApple)) {}

void MAppleAccountLogin::SignIn() {
    if (!_signInWithApple) return;

    const auto onAnswer = [this](const AppleSignIn& answer) {
        // An answer without an error still fails if it brings no user id, since the download needs
        // one.
        if (answer.error.empty() && !answer.userId.empty()) return TryDownloadArchive(answer.userId);
        Log::Error("苹果登录失败");
        PopLoginFailTips();
    };
    // A `std::logic_error` thrown by the call itself means that no answer is awaited, so the
    // failure is shown from here. Other exceptions pass through.
    try {
        _signInWithApple->Login(Then<const AppleSignIn&>(onAnswer));
    } catch (const std::logic_error& refusal) {
        Log::Error("{}", refusal.what());
        PopLoginFailTips();
    }
}

void MAppleAccountLogin::DistributeLoginedRewardCallback() {
    Log::Info("Apple帐号的不发奖励");
}

}  // namespace Menagerie
