#pragma once

namespace Menagerie {

/// The features that unlock as the player advances; also the keys of the Open table.
enum class EFunction {
    GameInnerOptionUI = 10001,
    Business = 10002,
    FindCardPropBtn = 10003,
    ReAssignPropBtn = 10004,
    FireWorkPropBtn = 10005,
    CleanPropBtn = 10007,
    VideoForUsePropBtn = 10008,
    OpenDepositbox = 10009,
    UpGradeProp = 10010,
    HomePanelVideoDollar = 10011,
    SevenDayLogin = 10012,
    PopRateGP = 10013,
    FBPop = 10014,
    DesignHouse = 10015,
    DailyReward = 10016,
    BuildingPreview = 10017,
    DailyTaskOpen = 10018,
};

/// The Open table's `condition` column.
enum class EOpenCondition {
    GAMESTAGE = 1,          ///< Parameter: the stage.
    BUILDING_AT_LEVEL = 2,  ///< Parameters: the building's key and its level.
};

}  // namespace Menagerie
