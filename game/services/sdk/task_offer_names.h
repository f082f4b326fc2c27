/*
 * Fixed texts for the phone kit's task-offer window, in two sets because they go to two different
 * kit methods, showOffer and statisticalWindowEvent. QorvaSdk forwards them as plain strings and
 * checks neither, so the compiler accepts any other text in their place. The constant names can
 * change freely; the texts are what reaches the kit.
 */
#pragma once

/// The kit's names for the ways into its task-offer window: `QorvaSDKUtil::ShowTaskOffer`.
namespace Menagerie::TaskEnterType {

inline constexpr const char* UN_KNOW = "un_know";
inline constexpr const char* OFFER = "offer";
inline constexpr const char* MORE = "more";
inline constexpr const char* ONE_TASK = "oneTask";
inline constexpr const char* SDK_ICON = "skd_icon";
inline constexpr const char* GAME_OVER = "gameover";
inline constexpr const char* GAME_START = "gamestart";
inline constexpr const char* SHOP = "shop";
inline constexpr const char* SDK_NATIVE = "sdk_native";
inline constexpr const char* SDK_BANNER = "sdk_banner";
inline constexpr const char* SDK_INTERSTITIAL = "sdk_interstitial";
inline constexpr const char* OFFER_ON_MORE = "offer_on_more";
inline constexpr const char* OFFER_ON_GAME_OVER = "offer_on_gameover";
inline constexpr const char* OFFER_ON_GAME_START = "offer_on_gamestart";
inline constexpr const char* OFFER_ON_SHOP = "offer_on_shop";

}  // namespace Menagerie::TaskEnterType

/// Its names for what happens in that window: `QorvaSdk::StatisticalWindowEvent`.
namespace Menagerie::TaskWindowEventType {

// This text differs from UN_KNOW in TaskEnterType, "unKnow" against "un_know", so one constant
// cannot replace the other.
inline constexpr const char* UN_KONW = "unKnow";
inline constexpr const char* PRE_SHOW_WINDOW = "Pre_ShowWindow";
inline constexpr const char* PRE_CLICK_VIDEO = "Pre_ClickVideo";
inline constexpr const char* PRE_CLICK_OFFER = "Pre_ClickOffer";
inline constexpr const char* PRE_CLICK_CLOSE = "Pre_ClickClose";
inline constexpr const char* PRE_SHOW_WINDOW_NO_TASK = "Pre_ShowWindow_NoTask";

}  // namespace Menagerie::TaskWindowEventType
