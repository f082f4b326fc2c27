#pragma once

#include "framework/tables/zoo_tables.h"
#include "game/zoo/buildings/m_building_data.h"
#include "platform/core/date_time.h"

namespace Menagerie {

/// The keys of the Scene table. They convert to plain keys.
struct ESceneKey {
    enum Value : int { guide = 10000, zoo = 10001 };
};

/// The phases of the business cycle; also the keys of the Business table.
enum class EBussessPhase {
    Entry = 10001,
    Freedom = 10002,
    Atten = 10003,
    Empty = 10004,
    Heap = 10005,  ///< The queue forms. A cycle that has ended stays here.
};

/// Whether one area is open: committed (`dataOpen`), and shown by the scene (`uiOpen`).
class MAreaData : public VData<AreaRowData> {
public:
    using VData::VData;

    bool dataOpen() const { return _dataOpen; }
    bool uiOpen() const { return _uiOpen; }

    /// False when it is open already, or the player's level does not open it.
    bool DataOpen();
    void UIOpen() { _uiOpen = _uiOpen || _dataOpen; }

    void Fields(FieldVisitor& field);

private:
    bool _dataOpen = false;
    bool _uiOpen = false;
};

struct MAreaDataDict : VDataDict<MAreaData> {};

/// All that a scene saves: its areas, its buildings and its business cycle.
class MSceneData : public VData<SceneRowData> {
public:
    using VData::VData;

    /// The zoo's record, which exists from the end of the launch on; null before.
    static std::shared_ptr<MSceneData> Zoo();

    MAreaDataDict& areaDict() { return _areaDict; }
    const MAreaDataDict& areaDict() const { return _areaDict; }
    MBuildingDataDict& buildingDict() { return _buildingDict; }
    const MBuildingDataDict& buildingDict() const { return _buildingDict; }
    /// Whether that area's opening has been shown. Area 0, of a building that belongs to none, always is.
    bool IsAreaShown(int areaKey) const;

    /// Of a save just read: brings the counts and stamps within what the tables and the clock allow, keeps one record
    /// to each row of the Area table, no more records of a building than its row's count, the first ones, and each
    /// building's levels within its row.
    void MendAfterReading(const FieldPath& path);
    // At launch: bring the records in line with the tables, and finish what was committed but never shown.
    void Step1_InitAndAdjustAreaDatas();
    void Step2_InitAndAdjustBuildingsDatas();

    /// A new record; null for an unknown key, and when the scene has as many as the row allows.
    /// For a purchase that the player may still give up, follow with `MarkProvisional`.
    std::shared_ptr<MBuildingData> CreatBuildingData(int buildingKey);
    void DeleteBuildingData(const std::shared_ptr<MBuildingData>& data) { _buildingDict.DelData(data); }

    // The business cycle.

    /// How many visitors the open areas hold.
    int currentTouristLimit() const;
    /// The same, as it was when this cycle began.
    int preTouristLimit() const { return _preTouristLimit; }
    /// What a plain opening would pay now.
    int currentIncomings() const;
    /// Committed by an opening and not yet paid.
    int lastBussinessIncomings() const { return _lastBussinessIncomings; }
    /// How many openings have been paid.
    int heapOpenZooCount() const { return _heapOpenZooCount; }
    // The cycle's start and end; `DateTime()` when none has run.
    DateTime lastBussinessDT() const { return DateTime(_lastBussinessTicks); }
    DateTime nextBussinessDT() const { return DateTime(_nextBussinessTicks); }

    /// Null when no cycle has run. This and the phase's progress are constant within a frame.
    const BusinessRowData* currentBusinessRow();
    float currentBusinessProgress();
    /// Reads the clock again within the frame. A game that resumes is still in the frame in which it paused.
    void RereadClock() { _calculatedFrame = -1; }

    /// Ends the cycle now.
    void ReduceNextBussinessDT();
    /// Moves the cycle so that it stands at that point.
    void DoBussessAtPoint(EBussessPhase phase, float progress);
    /// Starts a cycle and commits its income, doubled for a video. False while a cycle runs or an income is unpaid.
    bool DataBusiness(bool adOpen);
    /// Pays the committed income; false when there is none.
    bool UIBusiness();

    void Fields(FieldVisitor& field);

private:
    void CalculateBussinessData();

    float lastestCameraDistance = 0;  ///< Unused; stored saves have it.
    MAreaDataDict _areaDict;
    MBuildingDataDict _buildingDict;
    int _heapOpenZooCount = 0;
    int _preTouristLimit = 0;
    int _lastBussinessIncomings = 0;
    std::int64_t _lastBussinessTicks = 0;
    std::int64_t _nextBussinessTicks = 0;

    int _calculatedFrame = -1;
    const BusinessRowData* _currentRow = nullptr;
    float _currentProgress = 0;
};

struct MSceneDataDict : VDataDict<MSceneData> {
    /// At launch: gives every row of the Scene table its record, pays what is owed, and adjusts it to the tables.
    void InitAndAdjust();
    /// Of a save just read: keeps one record to each row of the Scene table, the first, and mends those.
    void MendAfterReading(const FieldPath& path);
};

/// The rate prompt's condition that an area is open.
struct MAreaPopRateStrategy {
    bool CheckIsOk(int areaKey) const;
};

}  // namespace Menagerie
