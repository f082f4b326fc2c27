#pragma once

#include <string>

#include "framework/core/qorva_singleton.h"
#include "game/foundation/menagerie.h"
#include "platform/core/json.h"

namespace Menagerie {

/// Makes the calls into the publisher's phone kit. Off a phone there is no activity: queries give their neutral value
/// and commands do nothing. The game goes through `QorvaSDKUtil`.
class QorvaSdk : public QorvaSingleton<QorvaSdk> {
public:
    /// Only the first call of a run reaches the kit.
    void InitSDKPlanformAD();
    bool HasVideo();
    void ShowVideo();
    void ShowInterstitial(int type = 0);
    void BeginShowInterstitial();
    void SetHomeShowInterstitial(bool show);
    void ShowNative(int width, int height, int x, int y);
    void HideNative();
    void ShowBanner();
    void ShowBannerTop();
    void HideBanner();
    bool HasTaskList();
    void ShowTaskOffer(const std::string& enterType);

    /// The player's country code; empty while it is unknown.
    std::string GetGeo();
    std::string GetOnlineParam(const std::string& key);
    bool GetCheckCtrl();
    void StatisticalWindowEvent(const std::string& type);
    void ShowAndroidToast(const std::string& text);
    void ShowExit();
    void Exit();

    // The second analytics service that the kit carries.
    void onEvent(const std::string& event);
    void onEvent(const std::string& event, const std::string& parameter);
    void startLevel(const std::string& level);
    void finishLevel(const std::string& level);
    void failLevel(const std::string& level);
    void PaySuccess(double money, const std::string& itemID, int number, double gameMoney, int source);
    void Pay(double cash, double coin);
    void SetPlayerLevel(int level);
    void Use(const std::string& item, int amount, double price);

private:
    void OnAwake() override;

    // Each answers null off a phone.
    Json SafeCall(std::string method, Json::Array arguments = {}) const;
    Json AgentSafeCall(std::string method, Json::Array arguments) const;
    Json AgentEventSafeCall(std::string method, Json::Array arguments) const;
    Json Call(const char* className, std::string method, Json::Array arguments) const;
    /// Runs on the phone's UI thread.
    void Post(std::string method, Json::Array arguments) const;

    bool _hasActivity = false;
    bool _isInitPlanformAD = false;
};

}  // namespace Menagerie
