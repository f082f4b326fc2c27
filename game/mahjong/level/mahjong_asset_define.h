/*
 * Names the assets and table keys that a mahjong level is built from: outline materials, meshes, a
 * background, the layout data, the object templates and the effects. All are inline constants, so
 * including the header in several sources still gives one definition of each. They are resolved at
 * run time, so a renamed asset or table key must be changed here too; the compiler cannot notice a
 * mismatch.
 */
#pragma once

#include "game/foundation/menagerie.h"

namespace Menagerie::MahjPlayGameLogic {

namespace MahjongAssetDefine {

inline constexpr char OUTLINE_NORMAL_MAT_PATH[] = "resources/assets/vbundles/material/normal_outline.mat";
inline constexpr char OUTLINE_AIM_MAT_PATH[] = "resources/assets/vbundles/material/aim_outline.mat";
inline constexpr char OUTLINE_STONE_MAT_PATH[] = "resources/assets/vbundles/material/stone_outline.mat";
inline constexpr char BG_2[] = "resources/assets/vbundles/bg/bg2.jpg";
inline constexpr char NORMAL_MAHJONG_MESH_PATH[] = "resources/assets/vbundles/mahjong/mahjong_common_all.object";
inline constexpr char TARGET_MAHJONG_MESH_PATH[] = "resources/assets/vbundles/mahjong/mahjong_special_all.object";

inline constexpr char LAYOUT_LEVEL_DATA_PATH[] = "config/assets/vbundles/xlsxassets/mahjlayout";

// The templates of the root, of one board and of the tiles.
inline constexpr char CARD_FATHER_PATH[] = "resources/assets/vbundles/mahjong/mahjong_game.object";
inline constexpr char CARD_LAYOUT_PATH[] = "resources/assets/vbundles/mahjong/mahjong_layout.object";
// CardFactory falls back to this template for a kind without a case of its own, such as Back, Key
// or SunShine.
inline constexpr char CARD_PATH[] = "resources/assets/vbundles/mahjong/mahjong.object";
inline constexpr char STONE_CARD_PATH[] = "resources/assets/vbundles/mahjong/mahjong_stone.object";
inline constexpr char LONGZI_CARD_PATH[] = "resources/assets/vbundles/mahjong/mahjong_longzi.object";
inline constexpr char FOG_CARD_PATH[] = "resources/assets/vbundles/mahjong/mahjong_fog.object";
inline constexpr char AIM_CARD_PATH[] = "resources/assets/vbundles/mahjong/mahjong_aim.object";

// Keys of the Effect table.
inline constexpr int EFFECT_BOMB = 10001;  ///< The target pair's.
// A BoardEffect whose key has no row, or a row with an empty path, logs an error and does its work
// without the show.
inline constexpr int EFFECT_CLEAN = 10002;
inline constexpr int EFFECT_TIP_1 = 10003;
inline constexpr int EFFECT_SUNSHINE = 10004;
inline constexpr int EFFECT_FIREWORK = 10005;
inline constexpr int EFFECT_ARTILLERY = 10006;
inline constexpr int EFFECT_ROCKET = 10007;
inline constexpr int EFFECT_TIP_2 = 10008;  ///< The second pair of an upgraded hint.
inline constexpr int EFFECT_CLICKED = 10009;

}  // namespace MahjongAssetDefine

}  // namespace Menagerie::MahjPlayGameLogic
