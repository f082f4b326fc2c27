#pragma once

#include "framework/core/trelix.h"

/// The keys of the preference store.
namespace Trelix::EPlayerPrefs {

inline constexpr char Global_volume[] = "Global_volume";
inline constexpr char Music_volume[] = "Music_volume";
inline constexpr char Effect_volume[] = "Effect_volume";
inline constexpr char Pre_manifest_version_code[] = "Pre_manifest_version_code";
inline constexpr char Valid_full_manifest_version_code[] = "Valid_full_manifest_version_code";
inline constexpr char Valid_asset_batch_index[] = "Valid_asset_batch_index";
inline constexpr char Valid_asset_batch_from_server[] = "Valid_asset_batch_from_server";
inline constexpr char Pre_language[] = "Pre_language";
inline constexpr char ManualQualityLevel[] = "ManualQualityLevel";
/// Follows the application's version.
inline constexpr char CurrentVersionCompleteLaunchTime[] = "CurrentVersionCompleteLaunchTime";
/// The save.
inline constexpr char Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2[] = "Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2";
/// Followed by "_" and a digest of the text: a save that could not be read, set aside for recovery.
inline constexpr char Unreadable_archive[] = "Unreadable_archive";

}  // namespace Trelix::EPlayerPrefs
