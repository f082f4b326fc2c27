/*
 * Collects the names, asset folders and numbers that are shared across the framework, as inline
 * constants that any source file can include without a definition of its own.
 */
#pragma once

#include "framework/core/trelix.h"

/// The framework's constants.
namespace Trelix::VDefine {

inline constexpr char plugins_name[] = "Trelix";
// Serves both the package's file and the server's, so changing it moves both.
inline constexpr char config_file[] = "config.ini";
inline constexpr char ASSET_SUFFIX[] = ".asset";
inline constexpr char SPRITE_ATLAS_SUFFIX[] = ".spriteatlas";
inline constexpr char BREAK[] = "/";
inline constexpr char UI_CANVAS_NAME[] = "Canvas";
/// The characters that no bundle name may hold.
inline constexpr char bundle_name_except_chars[] = "+ %#&=";

// Has no slash at either end, because VClientSetting puts one on each side when it composes a
// path.
inline constexpr char request_bundle_folder[] = "assets/vbundles";
inline constexpr char batch_info_asset_path[] = "Assets/VBundles/AssetBatchInfo.asset";
inline constexpr char spriteatlas_asset_folder[] = "assets/vbundles/spriteatlas";
inline constexpr char xlsx_asset_folder[] = "assets/vbundles/xlsxassets";
inline constexpr char TransitScene[] = "Trelix/Scenes/Empty";

// These are indices, not bit masks: a mask for Layer_UI would be 1 << 5, which is 32.
inline constexpr int Layer_Default = 0;
inline constexpr int Layer_TransparentFX = 1;
inline constexpr int Layer_IgnoreRaycast = 2;
inline constexpr int Layer_Three = 3;
inline constexpr int Layer_Water = 4;
inline constexpr int Layer_UI = 5;
inline constexpr int Layer_Six = 6;
inline constexpr int Layer_Seven = 7;

inline constexpr int Panel_Pos_Z_Interval = 200;
inline constexpr int Panel_Camera_Depth_Start = 20;
inline constexpr int Panel_Camera_Depth_Interval = 4;

// The states of a panel's animator.
inline constexpr char Opened[] = "opened";
inline constexpr char Opening[] = "opening";
inline constexpr char Closed[] = "closed";
inline constexpr char Closing[] = "closing";

}  // namespace Trelix::VDefine
