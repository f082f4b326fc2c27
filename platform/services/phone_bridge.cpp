/*
 * Stands in for the phone side of the game. Call answers questions at once and carries out
 * commands, whose outcome comes back later as messages to the receiver node. Ads and the exit
 * question share one sheet, and an ad's events go out as JSON text in the order shown, rewarded,
 * closed.
 */
#include "platform/services/phone_bridge.h"

#include "platform/anim/tween.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

constexpr const char* kVideo = "video";
constexpr const char* kInterstitial = "interstitial";

}  // namespace

PhoneBridge& PhoneBridge::Current() {
    return Runtime::Get<PhoneBridge>();
}

// Listeners hear of the call before it is answered. Commands and unknown methods return an empty
// value.
Json PhoneBridge::Call(const PhoneCall& call) {
    onCall.Raise(call);
    const std::string& method = call.method;
    // False until "onLoadAds" has been called, even if there are ads to show.
    if (method == "hasVideo") return _adsAreLoaded && hasAdsToShow;
    if (method == "hasOffer" || method == "getCheckCtrl") return false;
    if (method == "getGeo") return Application::device().country;
    if (method == "getOnlineParam") return "";

    if (method == "onLoadAds") {
        _adsAreLoaded = true;
        for (const char* type : {kVideo, kInterstitial}) SendAdEvent(type, "onAdLoadSucceeded");
    } else if (method == "showVideo") {
        ShowAd(kVideo);
    } else if (method == "showInterstitial") {
        ShowAd(kInterstitial);
    } else if (method == "showExit") {
        AskToExit();
    } else if (method == "exit") {
        Application::Quit();
    }
    return {};
}

void PhoneBridge::Post(PhoneCall call) {
    AnswerLater({*this, [this, call = std::move(call)] { Call(call); }});
}

// The receiver is looked up on delivery, not on sending, so it may appear in between. With no
// active node of that name, or no receiver on it, the message is dropped.
void PhoneBridge::SendMessage(std::string method, std::string text) {
    AnswerLater({*this, [method = std::move(method), text = std::move(text)] {
                     const Ref<Node> node = Scene::Current().Find(kReceiverName);
                     auto* receiver = node ? node->TryGet<PhoneMessageReceiver>() : nullptr;
                     if (receiver) receiver->OnPhoneMessage(method, text);
                 }});
}

void PhoneBridge::ShowAd(const std::string& type) {
    if (adReply == Reply::StaySilent) return;
    // An ad is refused when none is loaded or available, or when the sheet is in use. A refused
    // video is closed without a reward; a refused interstitial sends nothing.
    if (!_adsAreLoaded || !hasAdsToShow || _sheet.isShown()) {
        // Whoever asked for a video waits for its end.
        if (type == kVideo) SendAdEvent(type, "onAdClosed");
        return;
    }

    SendAdEvent(type, "onAdShow");
    const auto close = [this, type] {
        // The countdown hangs on `_playingAd`, so renewing it stops the count, and a video closed
        // early earns no reward.
        _playingAd.Renew();
        SendAdEvent(type, "onAdClosed");
    };
    // Without a player the whole ad is over within this call: success rewards a video before
    // closing it, and failure only closes it.
    if (adReply != Reply::AskThePlayer) {
        if (adReply == Reply::Succeed && type == kVideo) SendAdEvent(type, "onRewarded");
        return close();
    }

    const SheetTexts& texts = SheetTexts::Current();
    _sheet.Show({.title = type == kVideo ? texts.rewardedVideo : texts.advertisement,
                 .note = texts.adNote,
                 .dismiss = {"close", texts.close, {*this, close}}});
    CountDown(type, static_cast<int>(kAdSeconds));
}

// From 3 the headline reads 3, 2, 1, a second each, and then the closing text. The reward is sent
// at that point, while the sheet stays up until the player closes it.
void PhoneBridge::CountDown(const std::string& type, int secondsLeft) {
    if (secondsLeft > 0) {
        _sheet.SetHeadline(std::to_string(secondsLeft));
        Delay(_playingAd, 1, [=, this] { CountDown(type, secondsLeft - 1); });
        return;
    }
    const SheetTexts& texts = SheetTexts::Current();
    _sheet.SetHeadline(type == kVideo ? texts.rewardEarned : texts.thanksForWaiting);
    if (type == kVideo) SendAdEvent(type, "onRewarded");
}

// The record travels as text inside the message, so the receiver has to parse it and tell ads
// apart by "ad_adtype" and "ad_event".
void PhoneBridge::SendAdEvent(const std::string& type, std::string_view event) {
    const Json record = Json::Object{{"ad_pid", "stand-in-" + type},
                                     {"ad_adtype", type},
                                     {"ad_adnet", "stand-in"},
                                     {"ad_date", ""},
                                     {"ad_event", event}};
    SendMessage("GetSDKMessage", record.Dump());
}

void PhoneBridge::AskToExit() {
    // The word is kept as a bare pointer until the player answers, so it must be a string literal,
    // as both uses are.
    const auto answer = [this](const char* word) {
        return Callback<>(*this, [this, word] { SendMessage("GetExitListenerCallBack", word); });
    };
    const SheetTexts& texts = SheetTexts::Current();
    // Choosing to leave only sends "onExit"; the application quits when "exit" is called.
    _sheet.Show({.title = Application::productName(),
                 .headline = texts.leaveTheGame,
                 .note = texts.exitNote,
                 .dismiss = {"stay", texts.stay, answer("onNo")},
                 .accept = {"leave", texts.leave, answer("onExit")}});
}

}  // namespace Platform
