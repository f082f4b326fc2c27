#pragma once

#include "framework/tables/building_tables.h"
#include "framework/tables/common_tables.h"
#include "framework/tables/mahjong_tables.h"
#include "framework/tables/progression_tables.h"
#include "framework/tables/service_tables.h"
#include "framework/tables/shop_tables.h"
#include "framework/tables/zoo_tables.h"

namespace Trelix {

template <class... Rows>
struct TableList {
    /// Calls `visit.template operator()<Row>()` for each table.
    static void ForEach(auto&& visit) { (visit.template operator()<Rows>(), ...); }
};

/// Every table, for the code that writes and reads sheet assets. Everyone else includes only the tables they read.
using AllTables =
    TableList<AchievementRowData, AreaRowData, AudioRowData, BuildingRowData, BusinessRowData, CarRowData,
              CardsignRowData, ChatContentRowData, ConstanceRowData, Daily_rewardRowData, DailytaskRowData,
              DepositboxRowData, Design_slotsRowData, EffectRowData, FbloginRowData, GamelevelRowData, GradeRowData,
              GuideRowData, HopperRowData, IncentiveRowData, Insert_screenRowData, ItemRowData, MahjlayoutRowData,
              MahjlevelRowData, NavableRowData, OpenRowData, ProductRowData, Rate_rulesRowData, SalesRowData,
              SceneRowData, Segment_configRowData, Segment_dimensionsRowData, Seven_days_loginRowData, TextRowData,
              TouristRowData, WorkshopRowData>;

}  // namespace Trelix
