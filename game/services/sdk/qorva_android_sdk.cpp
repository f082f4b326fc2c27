/*
 * Receives the phone kit's text messages and turns them into calls and events in the game.
 * OnPhoneMessage picks a handler by method name: ad messages are parsed from JSON and handed to
 * QorvaAdCallBack::Dispatch, an exit answer of onExit goes back out through QorvaSdk::Exit, and
 * task rewards are raised as an event. The node is kept across scenes, so the receiver outlives
 * the boot scene.
 */
#include "game/services/sdk/qorva_android_sdk.h"

#include "game/services/sdk/qorva_ad_call_back.h"
#include "game/services/sdk/qorva_sdk.h"
#include "platform/core/date_time.h"
#include "platform/core/fields.h"

namespace Menagerie {
namespace {

const ComponentType<QorvaAndroidSDK> kType("QorvaAndroidSDK");

/// An ad message as the kit sends it.
struct QvAdBaseData {
    std::string ad_pid;
    std::string ad_adtype;
    std::string ad_adnet;
    std::string ad_event;

    void Fields(FieldVisitor& field) {
        field("ad_pid", ad_pid);
        field("ad_adtype", ad_adtype);
        field("ad_adnet", ad_adnet);
        field("ad_event", ad_event);
    }
};

/// The kit's exit dialog answers with the name of one of these.
struct ExitListener {
    static void onExit() {
        if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->Exit();
    }
    static void onNo() { Log::Info("ExitListener no"); }
};

}  // namespace

void QorvaAndroidSDK::OnAwake() {
    node().KeepAcrossScenes();
}

// A method name outside these four is dropped without a log.
void QorvaAndroidSDK::OnPhoneMessage(std::string_view method, const std::string& text) {
    if (method == "GetSDKMessage") return GetSDKMessage(text);
    if (method == "GetExitListenerCallBack") return GetExitListenerCallBack(text);
    if (method == "GetGDRPListenerCallBack") return GetGDRPListenerCallBack(text);
    if (method == "GetTaskRewardsCallBack") return GetTaskRewardsCallBack(text);
}

void QorvaAndroidSDK::GetSDKMessage(const std::string& text) {
    QvAdBaseData data;
    try {
        FromJson(Json::Parse(text), data);
    } catch (const JsonError&) {
        // Text that raises a JsonError ends here, so no event is raised and no pending video
        // action is touched.
        return Log::Error("GetSDKMessage 传入的参数有误");
    }

    const bool isShow = data.ad_event == QvADMethod::onAdShow;
    const bool isClick = data.ad_event == QvADMethod::onAdClicked;
    // The callback name travels unchanged for Dispatch to choose by, while ad_event is a number
    // for subscribers: onAdClicked gives 2, onAdClosed gives 0.
    QorvaAdCallBack::Current().Dispatch({.ad_pid = data.ad_pid,
                                         .ad_adtype = data.ad_adtype,
                                         .ad_adnet = data.ad_adnet,
                                         .ad_date = std::to_string(Clock::UtcNow().ticks() / 1000),
                                         .ad_eventMethod = data.ad_event,
                                         .ad_event = isShow ? 1 : (isClick ? 2 : 0)});
    Log::Info("广告回调 : {}", text);
}

void QorvaAndroidSDK::GetExitListenerCallBack(const std::string& answer) {
    if (answer == "onExit") ExitListener::onExit();
    if (answer == "onNo") ExitListener::onNo();
    Log::Info("退出回调 : {}", answer);
}

void QorvaAndroidSDK::GetGDRPListenerCallBack(const std::string& answer) {
    Log::Info("欧盟监听回调 : {}", answer);
}

void QorvaAndroidSDK::GetTaskRewardsCallBack(const std::string& text) {
    const std::vector<std::string> parts = Text::Split(text, ',');
    // Exactly two parts with a readable number are accepted: "coin,5" raises the event with "coin"
    // and 5, while "coin" or "a,b,5" raises nothing.
    const std::optional<int> count = parts.size() == 2 ? Text::ParseInt(parts[1]) : std::nullopt;
    if (count) QorvaAdCallBack::Current().OnGetTaskRewardsCallBack.Raise(parts[0], *count);
}

}  // namespace Menagerie
