/*
 * Answers logins for one test account, and never inside the call that asked. Both login classes go
 * through Decide, which takes the reply from `loginReply` or from a sheet and queues the callback
 * with AnswerLater. The two share the user id, but only SocialLogin keeps a logged-in state.
 */
#include "platform/services/social_login.h"

#include <stdexcept>

#include "platform/core/runtime.h"
#include "platform/core/text.h"

namespace Platform {
namespace {

const ComponentType<SignInWithApple> kSignInWithAppleType("SignInWithApple");

constexpr char kUserName[] = "Test Keeper";
constexpr char kEmail[] = "keeper@example.invalid";
constexpr char kRefused[] = "the login was refused";

SocialResult ResultWith(const Json& values) {
    return {.rawResult = values.Dump(), .values = values};
}

}  // namespace

SocialLogin& SocialLogin::Current() {
    return Runtime::Get<SocialLogin>();
}

void SocialLogin::Initialize(Callback<> done) {
    // Silence is decided at the call, success or failure only when the answer runs.
    if (initializationReply == Reply::StaySilent) return;
    AnswerLater({*this, [this, done] {
                     _isInitialized = initializationReply == Reply::Succeed;
                     done();
                 }});
}

void SocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback done) {
    Decide({*this, [=, this](Reply reply) {
                if (reply == Reply::Cancel) return done({.cancelled = true, .rawResult = R"({"cancelled":true})"});
                if (reply != Reply::Succeed) return done({.error = kRefused});

                _isLoggedIn = true;
                Json values = Json::Object{{"permissions", Text::Join(permissions, ",")}};
                if (!userId.empty()) values.Set("user_id", userId);
                done(ResultWith(values));
            }});
}

void SocialLogin::LogOut() {
    AnswerLater({*this, [this] { _isLoggedIn = false; }});
}

void SocialLogin::RequestGraph(const std::string& /*query*/, ResultCallback done) {
    AnswerLater({*this, [this, done] {
                     // The state is tested when the answer runs, so a LogOut queued just before
                     // this request already counts.
                     if (!_isLoggedIn) return done({.error = "nobody is logged in"});
                     done(ResultWith(Json::Object{{"id", userId}, {"name", kUserName}}));
                 }});
}

void SocialLogin::Decide(Callback<Reply> decided) {
    // A scripted reply and a pressed button both pass through here, so `decided` runs from the
    // queue in either case. The lambdas hold copies of the callback, because the sheet outlives
    // this call.
    const auto answer = [this, decided](Reply reply) { AnswerLater({*this, [=] { decided(reply); }}); };
    if (loginReply == Reply::StaySilent) return;
    if (loginReply != Reply::AskThePlayer) return answer(loginReply);

    const SheetTexts& texts = SheetTexts::Current();
    _sheet.Show({.title = texts.signIn,
                 .headline = kUserName,
                 .note = texts.accountNote,
                 .dismiss = {"cancel", texts.cancel, {*this, [answer] { answer(Reply::Cancel); }}},
                 .accept = {"sign_in", texts.signIn, {*this, [answer] { answer(Reply::Succeed); }}}});
}

void SignInWithApple::Login(Callback<const AppleSignIn&> done) {
    // The flag stays set until Decide answers. With StaySilent that doesn't happen, and a further
    // call throws.
    if (std::exchange(_isWaiting, true)) throw std::logic_error("a sign-in is in progress already");

    SocialLogin::Current().Decide({*this, [this, done](Reply reply) {
                                       // Cleared before `done` runs, so that the callback may
                                       // start another login.
                                       _isWaiting = false;
                                       if (reply != Reply::Succeed) return done({.error = kRefused});
                                       done({SocialLogin::Current().userId, kEmail, kUserName});
                                   }});
}

}  // namespace Platform
