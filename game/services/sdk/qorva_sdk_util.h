#pragma once

#include <string>
#include <string_view>

#include "game/foundation/menagerie.h"

/// The game's way to the publisher's phone kit. Once the application is quitting, all of it is inert.
namespace Menagerie::QorvaSDKUtil {

void BeginToLoadAds();
bool QorvaHasVideo();
void QorvaShowVideo();
void QorvaShowInterstitial(int type = 0);
void QorvaSetShowHomeAD(bool show);
void QorvaShowNative(int width, int height, int x, int y);
void QorvaHideNative();
/// Type 1 is at the top.
void QorvaShowBanner(int type);
void QorvaHideBanner();
bool HasTaskOffer();
void ShowTaskOffer(const std::string& enterType);

/// The player's country code; empty while it is unknown.
std::string GetGeo();
std::string QorvaGetOnlineParam(const std::string& key);
bool QorvaGetCheckCtrl();
void QorvaShowExit();

void QorvaOnEvent(const std::string& event);
void QorvaOnEvent(const std::string& event, const std::string& parameter);
void QorvaStartLevel(const std::string& level);
void QorvaFinishLevel(const std::string& level);
void QorvaFailLevel(const std::string& level);
void QorvaPaySuccess(double money, const std::string& itemID, int number, double gameMoney, int source);
void QorvaPay(double cash, double coin);
void QorvaSetPlayerLevel(int level);
void QorvaUse(const std::string& item, int amount, double price);

// A link whose address is not in the settings only logs.
void OpenAppStoreURL();
void SendEmailToUS(std::string_view content = "Please write down your idea\nThanks! ");
std::string MyPhoneInfo();
std::string MyEscapeURL(std::string_view text);

/// The value of the block "{key=value}" in the text; empty when there is none.
std::string ParseOnlineConfig(std::string_view text, std::string_view key);

}  // namespace Menagerie::QorvaSDKUtil
