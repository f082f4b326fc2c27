#include "game/zoo/buildings/m_building_data.h"

#include <algorithm>

#include "framework/tables/common_tables.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "platform/core/keep_in_range.h"

namespace Menagerie {
namespace {

/// A footprint that is an even number of cells wide is centred on a cell's edge.
float SnapToGrid(float coordinate, int cells, float cellSize) {
    const float step = cells % 2 == 0 ? cellSize : cellSize / 2;
    return step * static_cast<float>(RoundToInt(coordinate / step));
}

void Charge(const BuildingPrice& price) {
    M::ItemModule().CostGoldForBuilding(EItem::GOLD, -price.gold, EResourcePointKey::building_cost, 0);
}

}  // namespace

std::optional<BuildingPrice> BuildingPrice::Of(const BuildingRowData& row, int level) {
    if (level < 0 || level > row.upGradeCount || level >= std::ssize(row.itemInfo)) return std::nullopt;
    const std::vector<int>& pair = row.itemInfo[level].list;
    if (pair.size() < 2) return std::nullopt;
    return BuildingPrice{.gold = pair[0], .experience = pair[1]};
}

bool IsGrantedBuilding(const BuildingRowData& row) {
    return !row.levelCtls.empty() && row.levelCtls.front() < 0;
}

glm::ivec2 FootprintOf(const BuildingRowData& row) {
    return {TruncateToInt(row.size.x), TruncateToInt(row.size.y)};
}

MBuildingData::MBuildingData(int key) : VData(key) {
    if (!row()) return;

    const bool standsAlready = IsGrantedBuilding(*row()) && !row()->takeBackAble;
    _dataPlacement = _uiPlacement = _dataBought = _uiBought = standsAlready;
    _buildTimes = standsAlready && row()->area == 0 ? 1 : 0;

    SavePos(row()->defPos);
    if (row()->moveAble) {
        const glm::ivec2 cells = FootprintOf(*row());
        _latestPos.x = SnapToGrid(_latestPos.x, cells.x, MDefine::PLACE_BLOCK_SIZE.x);
        _latestPos.z = SnapToGrid(_latestPos.z, cells.y, MDefine::PLACE_BLOCK_SIZE.z);
    }
}

bool MBuildingData::DataBuy() {
    const std::optional<BuildingPrice> price = PriceOf(0);
    if (_dataBought || !price) return false;

    _dataBought = true;
    Charge(*price);
    return true;
}

void MBuildingData::UIBuy() {
    if (!_dataBought) return;
    _uiBought = true;
    GrantExperience(0);
}

bool MBuildingData::DataUpgrade() {
    const std::optional<BuildingPrice> price = PriceOf(SaturatingAdd(_dataLevel, 1));
    if (_dataLevel != _uiLevel || !price) return false;

    ++_dataLevel;
    Charge(*price);
    return true;
}

void MBuildingData::UIUpgrade() {
    if (SaturatingAdd(_uiLevel, 1) != _dataLevel) return;
    _uiLevel = _dataLevel;
    GrantExperience(_dataLevel);
}

bool MBuildingData::DataSet() {
    if (_uiPlacement) return false;
    _dataPlacement = true;
    return true;
}

void MBuildingData::UISet() {
    if (!_dataPlacement) return;
    _uiPlacement = true;
    _buildTimes = SaturatingAdd(_buildTimes, 1);
}

void MBuildingData::DataTakeBack() {
    if (_uiPlacement) _dataPlacement = false;
}

void MBuildingData::UITakeBack() {
    if (!_dataPlacement) _uiPlacement = false;
}

void MBuildingData::MendAfterReading(const FieldPath& path) {
    if (!row()) return;
    KeepInRange(FieldPath{&path, "_dataLevel"}, _dataLevel, 0, std::max(0, row()->upGradeCount));
    KeepInRange(FieldPath{&path, "_uiLevel"}, _uiLevel, 0, _dataLevel);
}

std::string MBuildingData::PathOf(std::vector<std::string> BuildingRowData::*files, int lv) const {
    if (!row()) return {};
    const std::vector<std::string>& names = row()->*files;
    const int level = std::max(0, std::min(lv == kCurrentLevel ? _dataLevel : lv, row()->upGradeCount));
    return level < std::ssize(names) ? row()->resDir + names[level] : std::string();
}

std::optional<BuildingPrice> MBuildingData::PriceOf(int level) const {
    return row() ? BuildingPrice::Of(*row(), level) : std::nullopt;
}

void MBuildingData::GrantExperience(int level) const {
    if (const auto price = PriceOf(level)) M::ItemModule().ModifyItemNum(EItem::CURRENT_EXP, price->experience);
}

void MBuildingData::Fields(FieldVisitor& field) {
    VData::Fields(field);
    field("_buildTimes", _buildTimes);
    field("_dataLevel", _dataLevel);
    field("_uiLevel", _uiLevel);
    field("_dataPlacement", _dataPlacement);
    field("_uiPlacement", _uiPlacement);
    field("_dataBought", _dataBought);
    field("_uiBought", _uiBought);
    field("_latestPos", _latestPos);
}

void MBuildingData::SavedPoint::Fields(FieldVisitor& field) {
    field("x", x);
    field("y", y);
    field("z", z);
}

int MIncomeTools::GetOpenZooIncome(int level) {
    const GradeSheetData* grades = V::SheetData<GradeSheetData>();
    if (!grades || grades->rows().empty() || level < 0) return 0;
    return grades->rows()[std::min(level, grades->rowCount() - 1)].income;
}

}  // namespace Menagerie
