#pragma once

#include <string>
#include <vector>

#include "framework/core/v_module.h"
#include "game/foundation/menagerie.h"
#include "platform/core/event.h"

namespace Platform {
struct SocialResult;
}

namespace Menagerie {

/// The game's side of the social login service. It runs one request of each kind at a time, and answers everyone who
/// asked meanwhile together, from its update.
class MFBModule : public VModule {
public:
    /// With the user id.
    Event<const std::string&> onLoginFBSuccess;

    void Init(Callback<bool> callback = {});
    /// Answers with the user id, which is empty after a failure. `isSwitch` first logs out whoever is logged in.
    void Login(Callback<bool, const std::string&> callback, bool isSwitch);
    /// Fetches the name of the user who is logged in.
    void GetAccountInfo(Callback<bool> callback = {});

    const std::string& userName() const { return _userName; }

    void DoUpdate() override;

private:
    void OnLoginResult(const SocialResult& result);

    std::string _userID;
    std::string _userName;

    std::vector<Callback<bool>> _initCallbackList;
    bool _inInit = false;
    bool _doInitCallback = false;

    std::vector<Callback<bool, const std::string&>> _loginCallbackList;
    bool _inLogin = false;
    bool _inLogout = false;
    bool _doLoginCallback = false;

    std::vector<Callback<bool>> _getAccountInfoCallbackList;
    bool _inGetAccountInfo = false;
    bool _doGetAccountInfoCallback = false;
};

}  // namespace Menagerie
