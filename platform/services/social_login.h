#pragma once

#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/scene/component.h"
#include "platform/services/stand_in.h"
#include "platform/services/system_sheet.h"

namespace Platform {

/// The answer to a login or a graph request.
struct SocialResult {
    std::string error = {};
    bool cancelled = false;
    std::string rawResult = {};
    Json values = {};  ///< The raw result, parsed.
};

/// The social network's login service. This one knows a single test account, the same on every installation, so that
/// two of them can share a cloud save.
class SocialLogin : public Owner {
public:
    using ResultCallback = Callback<const SocialResult&>;

    static SocialLogin& Current();

    /// Answers also when it has failed.
    void Initialize(Callback<> done);
    bool isInitialized() const { return _isInitialized; }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback done);
    /// Takes effect in a later frame.
    void LogOut();
    bool isLoggedIn() const { return _isLoggedIn; }

    /// A GET request. The test account has only its own profile to show, whatever the query.
    void RequestGraph(const std::string& query, ResultCallback done);

    // For tests. They hold for `SignInWithApple` too.
    Reply initializationReply = Reply::Succeed;
    Reply loginReply = Reply::AskThePlayer;
    std::string userId = "700100200300";  ///< When empty, a login's result has no such member.

private:
    friend class SignInWithApple;

    /// Learns from the script or from the player whether a login succeeds, is cancelled or fails.
    void Decide(Callback<Reply> decided);

    bool _isInitialized = false;
    bool _isLoggedIn = false;
    SystemSheet _sheet;
};

struct AppleSignIn {
    std::string userId = {};
    std::string email = {};
    std::string displayName = {};
    std::string error = {};
};

/// The second login service, which sits on the button that offers it. It signs in the same test account.
class SignInWithApple : public Component {
public:
    /// Throws `std::logic_error` while an earlier request waits for its answer.
    void Login(Callback<const AppleSignIn&> done);

private:
    bool _isWaiting = false;
};

}  // namespace Platform
