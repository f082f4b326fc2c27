#pragma once

#include <string>

#include "game/foundation/menagerie.h"

namespace Menagerie {

/// The kit's callback names.
namespace QvADMethod {
inline constexpr const char* onAdLoadSucceeded = "onAdLoadSucceeded";
inline constexpr const char* onAdShow = "onAdShow";
inline constexpr const char* onAdClicked = "onAdClicked";
inline constexpr const char* onAdClosed = "onAdClosed";
inline constexpr const char* onRewarded = "onRewarded";
}  // namespace QvADMethod

namespace QvADType {
inline constexpr const char* TYPE_INTERSTITIAL = "interstitial";
inline constexpr const char* TYPE_VIDEO = "video";
}  // namespace QvADType

/// The kit's names for the places where an ad can appear.
namespace QvADPage {
inline constexpr const char* PAGE_GIFT = "gift";
inline constexpr const char* PAGE_HOME = "home";
inline constexpr const char* PAGE_MAIN = "main";
inline constexpr const char* PAGE_SUCCESS = "success";
inline constexpr const char* PAGE_FAIL = "failed";
inline constexpr const char* PAGE_PAUSE = "pause";
inline constexpr const char* PAGE_EXIT = "exit";
inline constexpr const char* PAGE_LOADING = "loading";
inline constexpr const char* PAGE_OTHER = "other";
inline constexpr const char* PAGE_PASS = "pass";
inline constexpr const char* PAGE_SWITCHIN = "switchin";
inline constexpr const char* PAGE_APPOUT = "appout";
}  // namespace QvADPage

/// Something that happened to an ad.
struct QvADArgs {
    std::string ad_pid;
    std::string ad_adtype;
    std::string ad_adnet;
    std::string ad_date;
    std::string ad_eventMethod;
    int ad_event = 0;  ///< 1 for a show, 2 for a click.
};

}  // namespace Menagerie
