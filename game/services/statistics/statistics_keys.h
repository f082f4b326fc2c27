#pragma once

namespace Menagerie {

/// The keys of the game's user properties.
namespace EUserInfo {
inline constexpr const char* campaign_name = "campaign_name";
inline constexpr const char* network_name = "network_name";
inline constexpr const char* country = "country";
inline constexpr const char* first_purchase_time = "first_purchase_time";
inline constexpr const char* facebook_id = "facebook_id";
inline constexpr const char* main_level_progress = "main_level_progress";
inline constexpr const char* user_group = "user_group";
inline constexpr const char* last_login = "last_login";
inline constexpr const char* current_zoo_level = "current_zoo_level";
inline constexpr const char* current_cash = "current_cash";
inline constexpr const char* current_metal = "current_metal";
inline constexpr const char* purchase_amount = "purchase_amount";
inline constexpr const char* purchase_times = "purchase_times";
inline constexpr const char* days_played = "days_played";
inline constexpr const char* network_status = "network_status";
inline constexpr const char* analytics_id = "analytics_id";
inline constexpr const char* adjust_id = "adjust_id";
}  // namespace EUserInfo

/// The keys of the values that every event record carries.
namespace EEventCommonKey {
inline constexpr const char* country = "country";
inline constexpr const char* user_group = "user_group";
inline constexpr const char* main_level_progress = "main_level_progress";
inline constexpr const char* current_zoo_level = "current_zoo_level";
}  // namespace EEventCommonKey

/// The keys of a resource record; the last two are common to all.
namespace EResourceCommonKey {
inline constexpr const char* resource_event = "resource_event";
inline constexpr const char* parameter = "parameter";
inline constexpr const char* currency_id = "currency_id";
inline constexpr const char* amount = "amount";
inline constexpr const char* main_level_progress = "main_level_progress";
inline constexpr const char* current_version = "current_version";
}  // namespace EResourceCommonKey

}  // namespace Menagerie
