/*
 * Turns a level key into the boards, layout files and layout rows it stands for, and tests layouts
 * for mixed obstacles. A level row names up to three boards, each board names a layout, and the
 * layout's number alone decides which file and sheet hold it. The functions keep no state and read
 * the tables at each call, so the sheets must be loaded before a layout can be found.
 */
#include "game/mahjong/board/gl_tools.h"

#include <set>

#include "framework/core/v.h"
#include "game/mahjong/board/rules/e_card_type.h"
#include "game/mahjong/level/mahjong_asset_define.h"
#include "platform/core/log.h"

namespace Menagerie::MahjPlayGameLogic {

std::string MExcelLayOutTools::GetxlsxPath(int fileNumber) {
    // Expects the rounded number from `GetxlsxName`, not a layout's own: layout 10047 lies in file
    // 10040.
    return fmt::format("{}/{}.asset", MahjongAssetDefine::LAYOUT_LEVEL_DATA_PATH, fileNumber);
}

namespace GLTools {

std::vector<const MahjlevelRowData*> GetLevelDataList(int levelKey) {
    const auto* level = Tables::GetRow<GamelevelRowData>(levelKey);
    if (!level) {
        Log::Error("关卡 {} 不存在", levelKey);
        return {};
    }

    std::vector<const MahjlevelRowData*> boards;
    for (const int key : {level->level01, level->level02, level->level03}) {
        // A key of zero or less marks an unused slot. A board whose row is missing is passed over
        // without an error, so the list can be shorter than the level's slots.
        if (key <= 0) continue;
        if (const auto* board = Tables::GetRow<MahjlevelRowData>(key)) boards.push_back(board);
    }
    return boards;
}

std::vector<std::string> GetMahjongLayoutPath(int levelKey) {
    std::vector<std::string> paths;
    for (const MahjlevelRowData* board : GetLevelDataList(levelKey)) {
        std::string path = MExcelLayOutTools::GetxlsxPath(MExcelLayOutTools::GetxlsxName(board->layout));
        // Layouts 10003 and 10017 both round down to file 10000, so the path is added once.
        // Searching the list keeps the files in play order.
        if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
    }
    return paths;
}

const MahjlayoutRowData* FindLayout(int layoutID) {
    const std::string sheetName = std::to_string(MExcelLayOutTools::GetxlsxName(layoutID));
    const auto* sheet = Tables::GetSheet<MahjlayoutSheetData>(sheetName, true);
    return sheet ? sheet->GetRowData(layoutID) : nullptr;
}

bool CheckObstacleCardInLevelLayout(const MahjlayoutRowData& layout) {
    std::set<ECardType> obstacles;
    for (const int value : layout.TypePosList) {
        const auto type = static_cast<ECardType>(value);
        // This relies on the order of `ECardType`: an obstacle kind must stand strictly between
        // `Normal` and `AIMCard` to be counted.
        if (type <= ECardType::Normal || type >= ECardType::AIMCard) continue;
        // A key is filed under `LongZi`, so a board with just those two kinds has a set of one and
        // gives false.
        obstacles.insert(type == ECardType::Key ? ECardType::LongZi : type);
    }
    return obstacles.size() > 1;
}

bool CheckObstacleCardByLayoutID(int layoutID) {
    const MahjlayoutRowData* layout = FindLayout(layoutID);
    return layout && CheckObstacleCardInLevelLayout(*layout);
}

bool CheckObstacleCardInGameLevelDataID(int levelKey) {
    // Each board is judged by itself: fog on one board and sunshine on the next do not add up to a
    // mix.
    return std::ranges::any_of(GetLevelDataList(levelKey), CheckObstacleCardByLayoutID, &MahjlevelRowData::layout);
}

}  // namespace GLTools

}  // namespace Menagerie::MahjPlayGameLogic
