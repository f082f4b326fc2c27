/*
 * Keeps the state of one building and looks up in its table row what each level costs and gives.
 * The data methods check and commit a step, and the ui methods act only when they find a committed
 * step that is not yet shown. Reading a save happens in two stages: `Fields` notes what could not
 * be read, and `MendAfterReading` replaces it once the row can be found.
 */
#include "game/zoo/buildings/m_building_data.h"

#include <algorithm>

#include "framework/tables/common_tables.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "platform/core/keep_in_range.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Menagerie {
namespace {

/// A footprint that is an even number of cells wide is centred on a cell's edge.
float SnapToGrid(float coordinate, int cells, float cellSize) {
    // With cells of size 2, a footprint 4 cells wide moves in steps of 2, so 4.9 becomes 4. One 3
    // cells wide moves in steps of 1, so 4.9 becomes 5.
    const float step = cells % 2 == 0 ? cellSize : cellSize / 2;
    return step * static_cast<float>(RoundToInt(coordinate / step));
}

void Charge(const BuildingPrice& price) {
    M::ItemModule().CostGoldForBuilding(EItem::GOLD, -price.gold, EResourcePointKey::building_cost, 0);
}

}  // namespace

std::optional<BuildingPrice> BuildingPrice::Of(const BuildingRowData& row, int level) {
    // With an `upGradeCount` of 3 and four entries, levels 0 to 3 have a price and level 4 has
    // none. That empty answer is what stops `DataUpgrade` at the top level.
    if (level < 0 || level > row.upGradeCount || level >= std::ssize(row.itemInfo)) return std::nullopt;
    const std::vector<int>& pair = row.itemInfo[level].list;
    // An entry without both numbers counts as no price, so the level cannot be had. A price of 0
    // is a price like any other.
    if (pair.size() < 2) return std::nullopt;
    return BuildingPrice{.gold = pair[0], .experience = pair[1]};
}

bool IsGrantedBuilding(const BuildingRowData& row) {
    // The mark is a negative requirement for level 0. A row without requirements is not a granted
    // one.
    return !row.levelCtls.empty() && row.levelCtls.front() < 0;
}

glm::ivec2 FootprintOf(const BuildingRowData& row) {
    return {TruncateToInt(row.size.x), TruncateToInt(row.size.y)};
}

MBuildingData::MBuildingData(int key) : VData(key) {
    // Without a row the record keeps the defaults of its members.
    if (!row()) return;

    // A granted building that can be taken back starts unplaced and unbought, like one that is
    // sold.
    const bool standsAlready = IsGrantedBuilding(*row()) && !row()->takeBackAble;
    _dataPlacement = _uiPlacement = _dataBought = _uiBought = standsAlready;
    _buildTimes = standsAlready && row()->area == 0 ? 1 : 0;

    SavePos(row()->defPos);
    // A building that cannot be moved keeps the row's position exactly, even off the grid.
    if (row()->moveAble) {
        const glm::ivec2 cells = FootprintOf(*row());
        _latestPos.x = SnapToGrid(_latestPos.x, cells.x, MDefine::PLACE_BLOCK_SIZE.x);
        _latestPos.z = SnapToGrid(_latestPos.z, cells.y, MDefine::PLACE_BLOCK_SIZE.z);
    }
}

bool MBuildingData::DataBuy() {
    const std::optional<BuildingPrice> price = PriceOf(0);
    // A row without a price for level 0 refuses the purchase too, before anything has changed.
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
    // The sum saturates, so a level at the largest int does not overflow before the price lookup
    // turns it down.
    const std::optional<BuildingPrice> price = PriceOf(SaturatingAdd(_dataLevel, 1));
    if (_dataLevel != _uiLevel || !price) return false;

    ++_dataLevel;
    Charge(*price);
    return true;
}

void MBuildingData::UIUpgrade() {
    // Accepts only the step right after the shown level. A repeated call finds both levels equal
    // and grants no second experience.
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
    // Until `UITakeBack` follows, the building still counts as shown, and `DataSet` refuses to
    // place it anew.
    if (_uiPlacement) _dataPlacement = false;
}

void MBuildingData::UITakeBack() {
    if (!_dataPlacement) _uiPlacement = false;
}

void MBuildingData::MendAfterReading(const FieldPath& path) {
    if (!row()) return;
    if (!_unread.empty() || !_latestPos.unread.empty()) {
        // A position of the wrong kind would otherwise put the building on the spot where the gate stands.
        const Json fresh = ToJson(MBuildingData(key()));
        // Holds only what could not be read. If that was `_dataBought` and the y of the position,
        // just these two come from the new record, and what was read well keeps its saved value.
        Json patch = Json::Object{};
        std::vector<std::string> names;
        for (const std::string_view name : _unread) {
            patch.Set(name, fresh[name]);
            names.emplace_back(name);
        }
        // Only a point that is a record can have coordinates that could not be read.
        for (const std::string_view name : _latestPos.unread) {
            patch.Set("_latestPos", patch["_latestPos"]).Set(name, fresh["_latestPos"][name]);
            names.push_back(fmt::format("_latestPos.{}", name));
        }
        FromJson(patch, *this);
        Log::Warning("{} takes from row {} of the {} table, as a new record would: {}", path.ToString(), key(),
                     BuildingRowData::kTable, Text::Join(names, ", "));
    }
    // The paid level is mended first, because it is the upper bound for the shown one. With a top
    // level of 3, saved levels of 9 and 7 become 3 and 3.
    KeepInRange(FieldPath{&path, "_dataLevel"}, _dataLevel, 0, std::max(0, row()->upGradeCount));
    KeepInRange(FieldPath{&path, "_uiLevel"}, _uiLevel, 0, _dataLevel);
}

std::string MBuildingData::PathOf(std::vector<std::string> BuildingRowData::*files, int lv) const {
    if (!row()) return {};
    const std::vector<std::string>& names = row()->*files;
    // With a top level of 3, a request for level 7 takes entry 3, and a negative level other than
    // `kCurrentLevel` takes entry 0. A list too short for the result gives an empty string and not
    // the bare directory.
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
    // The names are kept as views beyond this call, so they must be string literals or live as
    // long as the record.
    const auto member = [&](std::string_view name, auto& value) {
        if (!field(name, value)) _unread.push_back(name);
    };
    member("_buildTimes", _buildTimes);
    member("_dataLevel", _dataLevel);
    member("_uiLevel", _uiLevel);
    member("_dataPlacement", _dataPlacement);
    member("_uiPlacement", _uiPlacement);
    member("_dataBought", _dataBought);
    member("_uiBought", _uiBought);
    member("_latestPos", _latestPos);
}

void MBuildingData::SavedPoint::Fields(FieldVisitor& field) {
    for (const auto& [name, coordinate] : {std::pair{"x", &x}, {"y", &y}, {"z", &z}}) {
        // A coordinate that fails does not end the loop, so the others are still read from the
        // save.
        if (!field(name, *coordinate)) unread.emplace_back(name);
    }
}

int MIncomeTools::GetOpenZooIncome(int level) {
    const GradeSheetData* grades = V::SheetData<GradeSheetData>();
    if (!grades || grades->rows().empty() || level < 0) return 0;
    // The level is itself the index, and levels past the end earn what the last row gives: with 50
    // rows, level 60 reads index 49.
    return grades->rows()[std::min(level, grades->rowCount() - 1)].income;
}

}  // namespace Menagerie
