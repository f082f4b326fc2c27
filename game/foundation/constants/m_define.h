#pragma once

#include "game/foundation/menagerie.h"
#include "platform/core/math.h"

/// Constants that several parts of the game share.
namespace Menagerie::MDefine {

inline constexpr char OPEN_ZOO_EFFECT[] = "resources/assets/vbundles/effects/open_zoo.object";
inline constexpr char OPEN_ZOO_AD_EFFECT[] = "resources/assets/vbundles/effects/open_zoo_ad.object";
inline constexpr char MAHJONG_GAME[] = "resources/assets/vbundles/mahjong_game.object";

inline constexpr char PANEL_DIR[] = "uiproject/assets/vbundles/vpanels/";
inline constexpr char COMPONENTS_DIR[] = "uiproject/assets/vbundles/vuicomp/";
inline constexpr char UI_EFFECTS_DIR[] = "uiproject/assets/vbundles/effects/";
inline constexpr char SPRITEALTAS_DIR[] = "uiproject/assets/vbundles/spriteatlas/";

// Objects of the zoo scene.
inline constexpr char CameraSystem[] = "CameraSystem";
inline constexpr char VirtualCharacter[] = "VirtualCharacter";
inline constexpr char NavSystem[] = "NavSystem";
inline constexpr char ParticleCloud[] = "cloud";

inline constexpr float RAYCAST_DISTANCE = 100;
/// One cell of the placement grid, in world units.
inline constexpr Vec3 PLACE_BLOCK_SIZE{2, 2, 2};
inline constexpr float PIXEL2UINT = 40;

inline constexpr Color GreyColor{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};
inline constexpr Color HalfAlphaWhite{1, 1, 1, 0.5f};

/// The zoo's row of the Scene table.
inline constexpr int ZooSceneKey = 10001;
inline constexpr int DesignHouseBuildingKey = 10004;

}  // namespace Menagerie::MDefine
