#pragma once

#include <string>
#include <vector>

#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"
#include "platform/core/callback.h"
#include "platform/scene/ref.h"

namespace Platform {
class SignInWithApple;
}

namespace Menagerie {

/// One login, from the press of its button to a save that is bound to the account or replaced by the account's. It
/// runs behind the busy overlay and keeps itself alive, so `Make<…>(…)->Login()` is all that a caller does.
class MAccountLogin : public Shared {
public:
    static constexpr char FacebookPlatform[] = "facebook";
    static constexpr char iOSPlatform[] = "apple";

    /// Does nothing while the busy overlay is up, so that no login starts over another.
    void Login();

    /// How every failure ends.
    static void PopLoginFailTips();

protected:
    /// `updateUIState` runs once the save has been bound.
    MAccountLogin(std::string platform, Callback<> updateUIState);

    /// Asks the login service, and ends in `TryDownloadArchive` or `PopLoginFailTips`.
    virtual void SignIn() = 0;
    virtual void ComparePanelCloseCallBack();
    virtual void DistributeLoginedRewardCallback() = 0;

    void TryDownloadArchive(const std::string& userId);

    /// The next step as a callback, which holds this login. A soft restart drops it.
    template <class... Args, class Step>
    Callback<Args...> Then(Step step) {
        return {stepOwner(), [self = shared_from_this(), step](Args... args) { step(args...); }};
    }

private:
    static const Owner& stepOwner();

    void DownloadArchive(const std::string& userId, bool success, const std::string& json);
    void BindDeviceSave(const std::string& userId);
    void ConfirmPanelCallBack();
    void OfferChoice(const std::string& userId, const std::string& json);

    std::string _platForm;
    Callback<> _updateUIState;
};

class MFBAcountLogin final : public MAccountLogin {
public:
    /// What binding the device's save pays.
    static std::vector<MProductItem> Reward();

    explicit MFBAcountLogin(Callback<> updateUIState = {});

private:
    void SignIn() override;
    void ComparePanelCloseCallBack() override;
    void DistributeLoginedRewardCallback() override;

    void SwitchAccount();
};

class MAppleAccountLogin final : public MAccountLogin {
public:
    MAppleAccountLogin(Ref<SignInWithApple> signInWithApple, Callback<> updateUIState);

private:
    void SignIn() override;
    void DistributeLoginedRewardCallback() override;

    Ref<SignInWithApple> _signInWithApple;
};

}  // namespace Menagerie
