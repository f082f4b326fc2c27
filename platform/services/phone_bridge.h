#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/json.h"
#include "platform/services/stand_in.h"
#include "platform/services/system_sheet.h"

namespace Platform {

/// A component that takes the text messages which the phone sends to its node by name.
class PhoneMessageReceiver {
public:
    virtual void OnPhoneMessage(std::string_view method, const std::string& text) = 0;

protected:
    ~PhoneMessageReceiver() = default;
};

struct PhoneCall {
    std::string className;
    std::string method;
    Json::Array arguments;
};

/// Calls into the phone's own classes. This one stands in for a phone with an ad kit on it: ads are a placeholder
/// sheet, the country comes from the locale, and "exit" quits.
class PhoneBridge : public Owner {
public:
    /// The node to which the ad kit sends its messages.
    static constexpr std::string_view kReceiverName = "QorvaAndroidSDK";
    static constexpr float kAdSeconds = 3;

    static PhoneBridge& Current();

    /// A static method, answered at once. Null for one that gives nothing.
    Json Call(const PhoneCall& call);
    /// The same on the phone's own thread, so later and with no answer.
    void Post(PhoneCall call);
    /// Sends the game a message, as the phone would.
    void SendMessage(std::string method, std::string text);

    // For tests.
    bool isOnPhone = true;
    bool hasAdsToShow = true;
    /// Succeed watches an ad to its end at once; Cancel and Fail close it early.
    Reply adReply = Reply::AskThePlayer;
    Event<const PhoneCall&> onCall;

private:
    void ShowAd(const std::string& type);
    void CountDown(const std::string& type, int secondsLeft);
    void SendAdEvent(const std::string& type, std::string_view event);
    void AskToExit();

    bool _adsAreLoaded = false;
    Owner _playingAd;
    SystemSheet _sheet;
};

}  // namespace Platform
