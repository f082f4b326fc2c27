/*
 * Keeps a scene's saved record: its open areas, its buildings and its timed business cycle.
 * Changes come in two steps: a Data call commits, and a UI call shows or pays; the launch
 * completes what was committed but not shown. MendAfterReading brings a save that was just read
 * within bounds, and InitAndAdjust then pays owed income and aligns the areas before the buildings
 * that depend on them. The cycle is stored as two stamps, from which CalculateBussinessData
 * derives phase and progress once per frame.
 */
#include "game/zoo/scene/m_scene_data.h"

#include <limits>

#include "framework/tables/common_tables.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/progression/daily_tasks/m_daily_task_module.h"
#include "platform/core/keep_in_range.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

// A cycle lasts as long as all the rows together. Stored stamps keep the length they were made
// with, even if the table changes later.
float CycleSeconds() {
    float seconds = 0;
    for (const BusinessRowData& row : V::Rows<BusinessRowData>()) seconds += row.seconds;
    return seconds;
}

/// A purchase from the catalogue that was still being tried out when the game was saved. Kept, it would pass for stock.
bool IsAbandonedPurchase(const MBuildingData& building) {
    return !building.dataBought() && building.row()->showWithoutStock && !IsGrantedBuilding(*building.row());
}

/// Grants what the show would have granted, had the last run lived to see it.
void FinishShowing(MBuildingData& building) {
    if (building.dataBought() != building.uiBought()) building.UIBuy();
    if (building.dataPlacement() != building.uiPlacement()) building.UISet();
    if (building.dataLevel() != building.uiLevel()) building.UIUpgrade();

    // Placing an unbought record, such as a blueprint's, would give the building away.
    const bool mustStand = building.dataBought() && !building.row()->takeBackAble;
    if (mustStand && !building.dataPlacement()) {
        building.DataSet();
        building.UISet();
    }
}

}  // namespace

bool MAreaData::DataOpen() {
    // A negative openLevel means that no player level opens the area. A record without a row is
    // refused too.
    if (_dataOpen || !row() || row()->openLevel < 0 || M::ItemModule().GetLevel() < row()->openLevel) return false;
    _dataOpen = true;
    return true;
}

void MAreaData::Fields(FieldVisitor& field) {
    VData::Fields(field);
    field("_dataOpen", _dataOpen);
    field("_uiOpen", _uiOpen);
}

std::shared_ptr<MSceneData> MSceneData::Zoo() {
    return M::Archive().scenDict().GetData(ESceneKey::zoo);
}

bool MSceneData::IsAreaShown(int areaKey) const {
    if (areaKey <= 0) return true;
    const auto area = _areaDict.GetData(areaKey);
    return area && area->uiOpen();
}

void MSceneData::MendAfterReading(const FieldPath& path) {
    int mostVisitors = 0;
    for (const AreaRowData& row : V::Rows<AreaRowData>()) {
        // The bound is what the scene holds with all its areas open. Negative volumes count as 0,
        // and the sum saturates instead of wrapping.
        if (row.sceneID == key()) mostVisitors = SaturatingAdd(mostVisitors, std::max(0, row.volume));
    }
    int mostIncome = 0;
    for (const GradeRowData& row : V::Rows<GradeRowData>()) mostIncome = std::max(mostIncome, row.income);

    const auto at = [&](std::string_view name) { return FieldPath{&path, name}; };
    KeepInRange(at("_heapOpenZooCount"), _heapOpenZooCount, 0, std::numeric_limits<int>::max());
    KeepInRange(at("_preTouristLimit"), _preTouristLimit, 0, mostVisitors);
    // Twice the highest grade income, because DataBusiness can commit a doubled one.
    KeepInRange(at("_lastBussinessIncomings"), _lastBussinessIncomings, 0, SaturatingAdd(mostIncome, mostIncome));
    // A cycle that began now would end at the latest stamp there can be.
    const std::int64_t latestEnd = MArchive::now().AddSeconds(CycleSeconds()).ticks();
    // The end is brought into range first because it is the upper bound for the start below.
    // Together the two lines keep 0 <= start <= end.
    KeepInRange(at("_nextBussinessTicks"), _nextBussinessTicks, 0, latestEnd);
    KeepInRange(at("_lastBussinessTicks"), _lastBussinessTicks, 0, _nextBussinessTicks);

    _areaDict.KeepOnePerKnownRow(at("_areaDict"));

    // Each record placed becomes a model, so a damaged save keeps no more of a building than its row allows.
    const FieldPath buildings = at("_buildingDict");
    for (const int buildingKey : _buildingDict.GetKeys()) {
        const BuildingRowData* row = Tables::GetRow<BuildingRowData>(buildingKey);
        // Records of an unknown row are left alone here; Step2 deletes them.
        if (!row) continue;
        const std::ptrdiff_t dropped = _buildingDict.KeepFirst(buildingKey, row->count);
        // When something was dropped, exactly row->count records remain, so the sum below is the
        // original number: 5 records with a count of 2 drop 3, and the warning reports 3 + 2 = 5.
        if (dropped > 0) {
            Log::Warning("{} holds {} records of row {} of the {} table, which allows {}; the first {} are kept",
                         buildings.ToString(), dropped + row->count, buildingKey, BuildingRowData::kTable, row->count,
                         row->count);
        }
    }
    _buildingDict.MendEach(buildings,
                           [](MBuildingData& building, const FieldPath& place) { building.MendAfterReading(place); });
}

void MSceneData::Step1_InitAndAdjustAreaDatas() {
    for (const AreaRowData& row : V::Rows<AreaRowData>()) {
        if (row.sceneID == key() && !_areaDict.HasData(row.key))
            _areaDict.AddData(std::make_shared<MAreaData>(row.key));
    }

    // After this each remaining area has a row, which the loop below reads without a check.
    _areaDict.DelDataIf([&](const auto& area) { return !area->row() || area->row()->sceneID != key(); });
    const int shownLevel = M::ItemModule().GetItemNum(EItem::SHOW_LEVEL);
    for (const auto& area : _areaDict.GetDatas()) {
        // The shown level decides here, while DataOpen tests the player's actual level. With a
        // level of 7 and a shown level of 6, an area that opens at 7 is not committed yet. UIOpen
        // also shows areas that an earlier run committed.
        if (area->row()->openLevel <= shownLevel) area->DataOpen();
        area->UIOpen();
    }
}

void MSceneData::Step2_InitAndAdjustBuildingsDatas() {
    for (const BuildingRowData& row : V::Rows<BuildingRowData>()) {
        // IsAreaShown reads the uiOpen flags that Step1 settles, so Step1 has to run first, or the
        // buildings of a newly opened area would not be added.
        const bool isDue = row.scenID == key() && IsGrantedBuilding(row) && IsAreaShown(row.area);
        if (isDue && !_buildingDict.HasData(row.key)) _buildingDict.AddData(std::make_shared<MBuildingData>(row.key));
    }

    // Must precede FinishShowing, which reads row() without a check.
    _buildingDict.DelDataIf([&](const auto& building) {
        return !building->row() || building->row()->scenID != key() || IsAbandonedPurchase(*building);
    });
    for (const auto& building : _buildingDict.GetDatas()) FinishShowing(*building);
}

std::shared_ptr<MBuildingData> MSceneData::CreatBuildingData(int buildingKey) {
    const BuildingRowData* row = Tables::GetRow<BuildingRowData>(buildingKey);
    // The count includes records that are not placed or not bought. With a row count of 3, a
    // fourth request returns null.
    if (!row || std::ssize(_buildingDict.GetDatas(buildingKey)) >= row->count) return nullptr;

    auto building = std::make_shared<MBuildingData>(buildingKey);
    _buildingDict.AddData(building);
    return building;
}

int MSceneData::currentTouristLimit() const {
    int limit = 0;
    for (const auto& area : _areaDict.GetDatas()) {
        if (area->dataOpen() && area->row()) limit += area->row()->volume;
    }
    return limit;
}

int MSceneData::currentIncomings() const {
    return MIncomeTools::GetOpenZooIncome(M::ItemModule().GetLevel());
}

const BusinessRowData* MSceneData::currentBusinessRow() {
    CalculateBussinessData();
    return _currentRow;
}

float MSceneData::currentBusinessProgress() {
    CalculateBussinessData();
    return _currentProgress;
}

void MSceneData::CalculateBussinessData() {
    // Stores this frame's number and stops if it was there already. RereadClock sets -1 to force
    // another calculation within the frame.
    if (std::exchange(_calculatedFrame, Time::frameCount()) == Time::frameCount()) return;

    // Equal stamps, such as the two zeros of a new record, stand for no cycle.
    if (_lastBussinessTicks == _nextBussinessTicks) {
        _currentRow = nullptr;
        _currentProgress = 0;
        return;
    }
    const DateTime now = MArchive::now();
    if (now >= nextBussinessDT()) {
        _currentRow = Tables::GetRow<BusinessRowData>(static_cast<int>(EBussessPhase::Heap));
        _currentProgress = 1;
        return;
    }

    const double elapsed = (now - lastBussinessDT()).totalSeconds();
    float phaseEnd = 0;
    // Finds the first phase whose end lies beyond the elapsed time; a time exactly on a boundary
    // belongs to the next phase. With phases of 10 and 20 seconds and 16 elapsed, phaseEnd reaches
    // 30 and the progress is (16 - 30 + 20) / 20 = 0.3.
    for (const BusinessRowData& row : V::Rows<BusinessRowData>()) {
        phaseEnd += row.seconds;
        if (elapsed >= phaseEnd) continue;
        _currentRow = &row;
        _currentProgress = static_cast<float>(elapsed - phaseEnd + row.seconds) / row.seconds;
        return;
    }
}

void MSceneData::ReduceNextBussinessDT() {
    // The start stamp stays as it was. A phase already calculated in this frame also stays until
    // the next frame or RereadClock.
    _nextBussinessTicks = MArchive::now().ticks();
}

void MSceneData::DoBussessAtPoint(EBussessPhase phase, float progress) {
    // Marks this frame as calculated, so a later query in it does not replace the row and progress
    // set below.
    CalculateBussinessData();

    float before = 0;
    for (const BusinessRowData& row : V::Rows<BusinessRowData>()) {
        if (row.key != static_cast<int>(phase)) {
            before += row.seconds;
            continue;
        }
        _currentRow = &row;
        _currentProgress = Clamp01(progress);
        _preTouristLimit = currentTouristLimit();

        // Here before becomes the time from the cycle's start to the wanted point. With phases of
        // 10 and 20 seconds, the second at 0.5 gives 20: the start is put 20 seconds back and the
        // end 10 seconds ahead. A phase without a row changes no stamp.
        before += _currentProgress * row.seconds;
        const DateTime now = MArchive::now();
        _lastBussinessTicks = now.AddSeconds(-before).ticks();
        _nextBussinessTicks = now.AddSeconds(CycleSeconds() - before).ticks();
        return;
    }
}

bool MSceneData::DataBusiness(bool adOpen) {
    const DateTime now = MArchive::now();
    // An unpaid income blocks a new opening because the commit below would overwrite it. The exact
    // moment of the end still counts as running.
    if (_lastBussinessIncomings > 0 || now <= nextBussinessDT()) return false;

    // Settles this frame's phase before the stamps change.
    CalculateBussinessData();
    _preTouristLimit = currentTouristLimit();
    _lastBussinessTicks = now.ticks();
    _nextBussinessTicks = now.AddSeconds(CycleSeconds()).ticks();

    // With an income of 0 the cycle still starts, but UIBusiness will neither pay nor count it.
    const int income = std::max(0, currentIncomings());
    _lastBussinessIncomings = adOpen ? SaturatingAdd(income, income) : income;
    return true;
}

bool MSceneData::UIBusiness() {
    // Clears the debt before paying it, so a second call finds 0 and cannot pay twice.
    const int income = std::exchange(_lastBussinessIncomings, 0);
    if (income <= 0) return false;

    _heapOpenZooCount = SaturatingAdd(_heapOpenZooCount, 1);
    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(EItem::DOLLAR, income, EResourcePointKey::open_zoo, 0);
    M::DailyTaskModule().ModifyDailyTaskProgress(MDailyTaskTypeEnum::open_zoo, 1);
    return true;
}

// The cached frame, row and progress are left out because they follow from the two stamps.
void MSceneData::Fields(FieldVisitor& field) {
    VData::Fields(field);
    field("lastestCameraDistance", lastestCameraDistance);
    field("_areaDict", _areaDict);
    field("_buildingDict", _buildingDict);
    field("_heapOpenZooCount", _heapOpenZooCount);
    field("_preTouristLimit", _preTouristLimit);
    field("_lastBussinessIncomings", _lastBussinessIncomings);
    field("_lastBussinessTicks", _lastBussinessTicks);
    field("_nextBussinessTicks", _nextBussinessTicks);
}

void MSceneDataDict::InitAndAdjust() {
    for (const SceneRowData& row : V::Rows<SceneRowData>()) {
        if (!HasData(row.key)) AddData(std::make_shared<MSceneData>(row.key));

        const Record scene = GetData(row.key);
        scene->UIBusiness();
        scene->Step1_InitAndAdjustAreaDatas();
        scene->Step2_InitAndAdjustBuildingsDatas();
    }
}

void MSceneDataDict::MendAfterReading(const FieldPath& path) {
    KeepOnePerKnownRow(path, [](MSceneData& scene, const FieldPath& at) { scene.MendAfterReading(at); });
}

bool MAreaPopRateStrategy::CheckIsOk(int areaKey) const {
    const auto zoo = MSceneData::Zoo();
    const auto area = zoo ? zoo->areaDict().GetData(areaKey) : nullptr;
    // Gives false both before the zoo has a record and for an area it does not hold.
    return area && area->dataOpen();
}

}  // namespace Menagerie
