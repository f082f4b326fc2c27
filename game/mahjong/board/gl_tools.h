#pragma once

#include <string>
#include <vector>

#include "framework/tables/mahjong_tables.h"
#include "game/foundation/menagerie.h"

namespace Menagerie::MahjPlayGameLogic {

namespace MExcelLayOutTools {

inline constexpr int kFirstLayout = 10000;
inline constexpr int kLayoutsPerFile = 20;

/// The number of the file that holds that layout, which is also its sheet's name.
constexpr int GetxlsxName(int layout) {
    return layout - (layout - kFirstLayout) % kLayoutsPerFile;
}

/// The short path of the layout file with that number.
std::string GetxlsxPath(int fileNumber);

}  // namespace MExcelLayOutTools

/// Look-ups in the level tables. A level key is the game stage + 10000.
namespace GLTools {

/// The level's boards in play order. Empty, with an error, for a level that does not exist.
std::vector<const MahjlevelRowData*> GetLevelDataList(int levelKey);
/// The layout files that the level needs, each once.
std::vector<std::string> GetMahjongLayoutPath(int levelKey);
/// Null when there is no such layout or its file is not loaded.
const MahjlayoutRowData* FindLayout(int layoutID);

// Whether one board holds more than one kind of obstacle. Cage and key count as one; fog and sunshine as two.
bool CheckObstacleCardInLevelLayout(const MahjlayoutRowData& layout);
bool CheckObstacleCardByLayoutID(int layoutID);
bool CheckObstacleCardInGameLevelDataID(int levelKey);

/// Where an effect at that height lies on the board camera's line of sight.
constexpr float CauclateEffectZpos(float posY) {
    constexpr float kSineOfCameraAngle = 0.25881904f;
    return -posY * kSineOfCameraAngle;
}

}  // namespace GLTools

}  // namespace Menagerie::MahjPlayGameLogic
