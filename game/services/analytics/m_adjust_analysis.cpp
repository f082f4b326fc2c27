/*
 * Looks up event tokens in the settings and sends the events that carry them to the attribution
 * service. The milestone tables pair a number with the token whose settings key ends in that
 * number, and they are built again on each call. Everything sent passes one check that drops an
 * event with an empty token, so callers need not test whether a token is configured.
 */
#include "game/services/analytics/m_adjust_analysis.h"

#include "game/services/sdk/qv_ad_args.h"
#include "platform/host/application.h"
#include "platform/services/attribution.h"

namespace Menagerie::MAdjustAnalysis {
namespace {

// A value that is not a string, such as a number, counts as not set.
std::string Token(const std::string& name) {
    const Json& token = std::as_const(Application::settings())["attribution_tokens"][name];
    return token.isString() ? token.AsString() : "";
}

// The prefix "paid_" with 5 and 10 reads the settings "paid_5" and "paid_10". A milestone without
// a setting still gets its entry, with an empty token.
TokenDict Tokens(const std::string& prefix, std::initializer_list<int> milestones) {
    TokenDict tokens;
    for (const int milestone : milestones) tokens.Add(milestone, Token(prefix + std::to_string(milestone)));
    return tokens;
}

void Track(const Attribution::TrackedEvent& event) {
    if (!event.token.empty()) Attribution::Current().Track(event);
}

}  // namespace

TokenDict PayMoney2TokenDict() {
    return Tokens("paid_", {5, 10});
}

TokenDict UsePropItem2TokenDict() {
    return Tokens("booster_", {10003, 10005, 10006, 10004});
}

TokenDict PlayTime2TokenDict() {
    return Tokens("played_", {1500, 1800, 2100, 2400, 2700, 3000, 3300, 3600});
}

TokenDict WatchADDaily2TokenDict() {
    return Tokens("ads_shown_", {2, 3, 5, 6});
}

TokenDict ClickADDaily2TokenDict() {
    return Tokens("ads_clicked_", {1, 3, 4});
}

TokenDict GameStageDaily2TokenDict() {
    return Tokens("stage_", {10, 15, 20, 25, 30});
}

TokenDict LoginDayCount2TokenDict() {
    return Tokens("login_days_", {5, 7, 10, 15, 20, 25, 30});
}

std::string WatchADToken() {
    return Token("ad_shown");
}

std::string WatchADandClickToken() {
    return Token("ad_clicked");
}

std::string AdLtvToken() {
    return Token("ad_revenue");
}

std::string LoginFBToken() {
    return Token("social_login");
}

std::string OPEN_SHOP_COUNT_Token() {
    return Token("shop_regular");
}

std::string TokenOf(EAnalysisToken kind) {
    return Token(kind == EAnalysisToken::HadPayPlayer ? "first_purchase" : "first_purchase_of_day");
}

std::string GetAdid() {
    return Attribution::Current().deviceId();
}

void LogAdjustLogToken(const std::string& token) {
    Track({.token = token});
}

// The value must equal a milestone: with the stage table, 15 sends the token of "stage_15" and 16
// sends nothing.
void LogMilestone(const TokenDict& milestones, int value) {
    LogAdjustLogToken(milestones.ValueOr(value));
}

void LogAdjustRevenue(const std::string& token, float amount, const std::string& currency) {
    Track({.token = token, .revenue = amount, .currency = currency});
}

// Sets no revenue on the event; the details of the ad travel as callback parameters, which are
// text, hence the conversion of `ad_event`.
void LogAdLtvEvent(const QvADArgs& ad) {
    Track({.token = AdLtvToken(),
           .callbackParameters = {{"ad_pid", ad.ad_pid},
                                  {"ad_adtype", ad.ad_adtype},
                                  {"ad_adnet", ad.ad_adnet},
                                  {"ad_event", std::to_string(ad.ad_event)},
                                  {"ad_date", ad.ad_date}}});
}

}  // namespace Menagerie::MAdjustAnalysis
