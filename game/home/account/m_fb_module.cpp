/*
 * Puts a queue in front of the social login service, so that several callers can share one
 * request. `Init`, `Login` and `GetAccountInfo` store the callback and start a request unless one
 * is running. The service's answers only record results and raise a due flag; `DoUpdate` then
 * calls the waiting callbacks from the frame loop. Switching accounts adds a logout, which
 * `DoUpdate` polls for before it starts the login again.
 */
#include "game/home/account/m_fb_module.h"

#include "framework/statistics/v_statistics_module.h"
#include "game/foundation/m.h"
#include "game/services/statistics/statistics_keys.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/social_login.h"

namespace Menagerie {
namespace {

constexpr int kFramesBetweenLogoutChecks = 10;

/// A text member of a successful result. Otherwise empty, with the reason logged.
std::string ValueOf(const SocialResult& result, std::string_view name) {
    // An error outranks a cancellation, and both outrank the values. Callers see the same empty
    // text in each failing case, so only the log tells them apart.
    if (!result.error.empty()) {
        Log::Info("Facebook 登陆错误 error {}", result.error);
    } else if (result.cancelled) {
        Log::Info("Facebook 登陆取消 rawResult {}", result.rawResult);
    } else if (const Json* value = result.values.Find(name); value && value->isString()) {
        return value->AsString();
    } else {
        Log::Error("Facebook 异常");
    }
    return {};
}

/// A callback that is queued meanwhile waits for the answer to its own request.
template <class List, class... Args>
void AnswerIfDue(bool& isDue, List& callbacks, const Args&... answer) {
    // The flag drops before the callbacks run, so one that raises it again is answered in the next
    // update.
    if (!std::exchange(isDue, false)) return;
    for (const auto& callback : std::exchange(callbacks, {})) callback(answer...);
}

}  // namespace

MFBModule& M::FBModule() {
    return V::RequiredModule<MFBModule>();
}

void MFBModule::Init(Callback<bool> callback) {
    if (callback) _initCallbackList.push_back(std::move(callback));
    if (_inInit) return;
    if (SocialLogin::Current().isInitialized()) {
        // Even when nothing is left to do, the answer comes from the next update and never from
        // within this call.
        _doInitCallback = true;
        return;
    }

    _inInit = true;
    SocialLogin::Current().Initialize({*this, [this] {
                                           _inInit = false;
                                           _doInitCallback = true;
                                       }});
}

void MFBModule::Login(Callback<bool, const std::string&> callback, bool isSwitch) {
    if (callback) _loginCallbackList.push_back(std::move(callback));
    // A call during a running login or logout only joins the queue and gets the answer of the
    // login under way.
    if (_inLogin || _inLogout) return;

    SocialLogin& service = SocialLogin::Current();
    if (isSwitch && service.isLoggedIn()) {
        // The login stops here for now. The queued callbacks stay in the list until `DoUpdate`
        // sees the session gone and calls again.
        _inLogout = true;
        service.LogOut();
        return;
    }

    _inLogin = true;
    service.LogInWithReadPermissions({"public_profile", "email"},
                                     {*this, [this](const SocialResult& result) { OnLoginResult(result); }});
}

void MFBModule::OnLoginResult(const SocialResult& result) {
    _inLogin = false;
    // Raised before the result is examined, so a failed or cancelled login is answered too.
    _doLoginCallback = true;
    _userID = ValueOf(result, "user_id");
    if (_userID.empty()) return;

    V::RequiredModule<VStatisticsModule>().SendUserData(EUserInfo::facebook_id, _userID);
    onLoginFBSuccess.Raise(_userID);
    // The former account's name must not be reported for the new one while its own is being
    // fetched.
    _userName.clear();
    GetAccountInfo();
}

void MFBModule::GetAccountInfo(Callback<bool> callback) {
    if (callback) _getAccountInfoCallbackList.push_back(std::move(callback));
    if (_inGetAccountInfo || !SocialLogin::Current().isLoggedIn()) return;

    _inGetAccountInfo = true;
    const auto onResult = [this](const SocialResult& result) {
        // A failed request leaves the name empty, which `DoUpdate` reports as failure.
        _userName = ValueOf(result, "name");
        _inGetAccountInfo = false;
        _doGetAccountInfoCallback = true;
    };
    SocialLogin::Current().RequestGraph("me?fields=id,name,picture", {*this, onResult});
}

void MFBModule::DoUpdate() {
    VModule::DoUpdate();
    const SocialLogin& service = SocialLogin::Current();

    AnswerIfDue(_doInitCallback, _initCallbackList, service.isInitialized());
    // Success takes both a live session and an id from the latest answer, so a session left over
    // from before does not hide a failed login.
    AnswerIfDue(_doLoginCallback, _loginCallbackList, service.isLoggedIn() && !_userID.empty(), _userID);
    // The session is looked at on frames 120 and 130, say, but not in between.
    if (_inLogout && Time::frameCount() % kFramesBetweenLogoutChecks == 0 && !service.isLoggedIn()) {
        // Has to be cleared first, since `Login` returns at once while it is set. The empty
        // callback adds nothing to the queue, where the original callers still wait.
        _inLogout = false;
        Login({}, /*isSwitch=*/true);
    }
    AnswerIfDue(_doGetAccountInfoCallback, _getAccountInfoCallbackList, !_userName.empty());
}

}  // namespace Menagerie
