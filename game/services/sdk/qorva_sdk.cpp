/*
 * Builds each request to the phone from a class name, a method name and a JSON argument list, and
 * hands it to PhoneBridge. Queries and analytics go through Call, which returns an answer; the ad
 * display and exit commands go through Post, which returns none. OnAwake has to run first, because
 * it sets the _hasActivity flag that both paths check, and until then requests are dropped.
 */
#include "game/services/sdk/qorva_sdk.h"

#include "game/services/sdk/qv_ad_args.h"
#include "platform/services/phone_bridge.h"

namespace Menagerie {
namespace {

constexpr const char* kSdkClass = "com.qorva.lib.SDKAgent";
constexpr const char* kAnalyticsAgentClass = "com.qorva.analytics.GameAgent";
constexpr const char* kAnalyticsEventClass = "com.qorva.analytics.EventAgent";
constexpr const char* kToastClass = "android.widget.Toast";

// Objects of the phone travel by name.
constexpr const char* kActivity = "currentActivity";
constexpr const char* kExitListener = "qorva.android.sdk.QSDKExitListener";

constexpr int kGravityTop = 48;

// Null or any other JSON type becomes empty text, so off a phone GetGeo and GetOnlineParam return
// an empty string.
std::string TextOf(const Json& answer) {
    return answer.isString() ? answer.AsString() : "";
}

}  // namespace

void QorvaSdk::OnAwake() {
    _hasActivity = PhoneBridge::Current().isOnPhone;
}

Json QorvaSdk::Call(const char* className, std::string method, Json::Array arguments) const {
    return _hasActivity ? PhoneBridge::Current().Call({className, std::move(method), std::move(arguments)}) : Json();
}

Json QorvaSdk::SafeCall(std::string method, Json::Array arguments) const {
    return Call(kSdkClass, std::move(method), std::move(arguments));
}

Json QorvaSdk::AgentSafeCall(std::string method, Json::Array arguments) const {
    return Call(kAnalyticsAgentClass, std::move(method), std::move(arguments));
}

Json QorvaSdk::AgentEventSafeCall(std::string method, Json::Array arguments) const {
    return Call(kAnalyticsEventClass, std::move(method), std::move(arguments));
}

void QorvaSdk::Post(std::string method, Json::Array arguments) const {
    if (_hasActivity) PhoneBridge::Current().Post({kSdkClass, std::move(method), std::move(arguments)});
}

void QorvaSdk::InitSDKPlanformAD() {
    // _hasActivity is tested first, so a call off the phone does not use up the single load. The
    // exchange returns the old flag: false on the first call lets it through, true on later ones
    // blocks it.
    if (_hasActivity && !std::exchange(_isInitPlanformAD, true)) Post("onLoadAds", {kActivity});
}

bool QorvaSdk::HasVideo() {
    return SafeCall("hasVideo", {QvADPage::PAGE_MAIN}) == Json(true);
}

void QorvaSdk::ShowVideo() {
    Post("showVideo", {QvADPage::PAGE_MAIN});
}

void QorvaSdk::ShowInterstitial(int type) {
    // Types 1 and 2 are sent as true, type and page, so 2 gives [true, 2, "main"]; any other
    // value, 0 included, sends the page alone.
    const bool isTyped = type == 1 || type == 2;
    Post("showInterstitial", isTyped ? Json::Array{true, type, QvADPage::PAGE_MAIN} : Json::Array{QvADPage::PAGE_MAIN});
}

void QorvaSdk::BeginShowInterstitial() {
    Post("showInterstitial", {QvADPage::PAGE_HOME});
}

void QorvaSdk::SetHomeShowInterstitial(bool show) {
    Post("setHomeShowInterstitial", {show});
}

void QorvaSdk::ShowNative(int width, int height, int x, int y) {
    Post("showNative", {kActivity, width, height, x, y, QvADPage::PAGE_MAIN});
}

void QorvaSdk::HideNative() {
    Post("hideNative", {kActivity});
}

void QorvaSdk::ShowBanner() {
    Post("showBanner", {kActivity});
}

void QorvaSdk::ShowBannerTop() {
    Post("showBanner", {kActivity, kGravityTop});
}

void QorvaSdk::HideBanner() {
    Post("hideBanner", {kActivity});
}

bool QorvaSdk::HasTaskList() {
    return SafeCall("hasOffer", {0, true, Json()}) == Json(true);
}

void QorvaSdk::ShowTaskOffer(const std::string& enterType) {
    // SafeCall would drop the call off a phone anyway; the early return also keeps the log from
    // reporting a call that is not made.
    if (!_hasActivity) return;
    Log::Info("调用JAVA端API--ShowTaskOffer--enterType={}", enterType);
    SafeCall("showOffer", {0, enterType});
}

std::string QorvaSdk::GetGeo() {
    return TextOf(SafeCall("getGeo"));
}

std::string QorvaSdk::GetOnlineParam(const std::string& key) {
    return TextOf(SafeCall("getOnlineParam", {key}));
}

bool QorvaSdk::GetCheckCtrl() {
    // Off a phone the result is true, unlike HasVideo and HasTaskList, which fall to false. On a
    // phone only an answer of true passes, so a null answer gives false.
    const bool value = !_hasActivity || SafeCall("getCheckCtrl") == Json(true);
    Log::Info("<color=red>getCheckCtrl = {}</color>", value);
    return value;
}

void QorvaSdk::StatisticalWindowEvent(const std::string& type) {
    if (!_hasActivity) return;
    Log::Info("调用JAVA端API--statisticalWindowEvent--type={}", type);
    SafeCall("statisticalWindowEvent", {type});
}

void QorvaSdk::ShowAndroidToast(const std::string& text) {
    if (!_hasActivity) return;
    // The toast is not part of kSdkClass, so these two go to the bridge directly instead of
    // through the Post method, and need the check above. makeText has to come before show, which
    // displays the toast.
    PhoneBridge::Current().Post({kToastClass, "makeText", {kActivity, text.empty() ? "error" : text, "LENGTH_SHORT"}});
    PhoneBridge::Current().Post({kToastClass, "show", {}});
}

void QorvaSdk::ShowExit() {
    // The player's choice does not come back from this call. It arrives later as a
    // GetExitListenerCallBack message to QorvaAndroidSDK, which calls Exit when the answer is
    // onExit.
    Post("showExit", {kActivity, kExitListener});
}

void QorvaSdk::Exit() {
    Post("exit", {kActivity});
}

void QorvaSdk::onEvent(const std::string& event) {
    // Logged before the activity check inside Call, so analytics events can be followed in the log
    // even where nothing is sent.
    Log::Info("<color=yellow>onEvent : {}</color>", event);
    AgentEventSafeCall("onEvent", {kActivity, event});
}

void QorvaSdk::onEvent(const std::string& event, const std::string& parameter) {
    Log::Info("<color=yellow>onEvent : {}  |  {}</color>", event, parameter);
    AgentEventSafeCall("onEvent", {kActivity, event, parameter});
}

void QorvaSdk::startLevel(const std::string& level) {
    Log::Info("<color=yellow>startLevel{}</color>", level);
    AgentSafeCall("startLevel", {level});
}

void QorvaSdk::finishLevel(const std::string& level) {
    Log::Info("<color=yellow>finishLevel{}</color>", level);
    AgentSafeCall("finishLevel", {level});
}

void QorvaSdk::failLevel(const std::string& level) {
    Log::Info("<color=yellow>failLevel{} </color>", level);
    AgentSafeCall("failLevel", {level});
}

void QorvaSdk::PaySuccess(double money, const std::string& itemID, int number, double gameMoney, int source) {
    Log::Info("<color=yellow>money ={},itemID = {},number = {},gameMoney = {},source = {} </color>", money, itemID,
              number, gameMoney, source);
    AgentSafeCall("pay", {money, itemID, number, gameMoney, source});
}

void QorvaSdk::Pay(double cash, double coin) {
    Log::Info("<color=yellow>cash ={},coin = {} </color>", cash, coin);
    // This is the kit method that PaySuccess uses too, here with three arguments rather than five
    // and the last fixed at 1.
    AgentSafeCall("pay", {cash, coin, 1});
}

void QorvaSdk::SetPlayerLevel(int level) {
    Log::Info("<color=yellow>setplayerlevel = {} </color>", level);
    AgentSafeCall("setPlayerLevel", {level});
}

void QorvaSdk::Use(const std::string& item, int amount, double price) {
    AgentSafeCall("use", {item, amount, price});
}

}  // namespace Menagerie
