#pragma once

#include <optional>

#include "framework/tables/building_tables.h"
#include "framework/tables/v_data.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// The keys of the Building table that have fixed roles. They convert to plain keys.
struct EBuildingKey {
    enum Value : int { Pond = 10001, Doors = 10003, DesignHouse = 10004 };
};

/// The Building table's `type` column.
enum class EBuildingType { Animal, Shop, Other };

/// What buying a building (level 0), or upgrading it to a level, costs and gives.
struct BuildingPrice {
    int gold = 0;
    int experience = 0;

    /// Empty when the row has no such level.
    static std::optional<BuildingPrice> Of(const BuildingRowData& row, int level);
};

/// Whether the park hands the building out with its area, instead of selling it.
bool IsGrantedBuilding(const BuildingRowData& row);
/// The cells that it covers along x and z.
glm::ivec2 FootprintOf(const BuildingRowData& row);

/// One building of a scene. Every change has two halves: the data half is committed and paid at once, and the ui half
/// follows when the scene has shown it, and gives the experience. Nothing here checks the balance.
class MBuildingData : public VData<BuildingRowData> {
public:
    MBuildingData() = default;
    explicit MBuildingData(int key);

    int buildTimes() const { return _buildTimes; }
    int dataLevel() const { return _dataLevel; }
    int uiLevel() const { return _uiLevel; }
    bool dataPlacement() const { return _dataPlacement; }
    bool uiPlacement() const { return _uiPlacement; }
    bool dataBought() const { return _dataBought; }
    bool uiBought() const { return _uiBought; }
    Vec3 latestPos() const { return {_latestPos.x, _latestPos.y, _latestPos.z}; }

    /// Made only for a purchase that is still being tried out, so that giving up deletes it.
    bool isProvisional() const { return _isProvisional && !_dataBought; }
    void MarkProvisional() { _isProvisional = true; }

    static constexpr int kCurrentLevel = -1;
    // The short paths of a level's template and of the controllers that show and hide it.
    std::string ModelPath(int lv = kCurrentLevel) const { return PathOf(&BuildingRowData::modelFiles, lv); }
    std::string ShowPlayAssetPath(int lv = kCurrentLevel) const { return PathOf(&BuildingRowData::showFiles, lv); }
    std::string ShowHideAssetPath(int lv = kCurrentLevel) const { return PathOf(&BuildingRowData::hideFiles, lv); }

    /// False when it is bought already.
    bool DataBuy();
    /// Once for each purchase.
    void UIBuy();
    /// False at the top level, and while an earlier upgrade is unshown.
    bool DataUpgrade();
    void UIUpgrade();
    /// False once the placement is shown: from then on it moves by `SavePos` alone.
    bool DataSet();
    void UISet();
    void SavePos(Vec3 position) { _latestPos = {position.x, position.y, position.z}; }
    void DataTakeBack();
    void UITakeBack();
    /// Gives a record read from a save its row's values, as a new record of the row has them, wherever the save held a
    /// member in a form that could not be read. Then brings levels read from a damaged save back between 0 and the top
    /// level, the shown one no higher than the paid one.
    void MendAfterReading(const FieldPath& path);

    void Fields(FieldVisitor& field);

private:
    struct SavedPoint {
        float x = 0, y = 0, z = 0;
        /// Of a point read from a save: the coordinates that it held in a form that could not be read.
        std::vector<std::string_view> unread;

        void Fields(FieldVisitor& field);
    };

    std::string PathOf(std::vector<std::string> BuildingRowData::*files, int lv) const;
    std::optional<BuildingPrice> PriceOf(int level) const;
    void GrantExperience(int level) const;

    int _buildTimes = 0;  ///< How often its placement has been shown.
    int _dataLevel = 0;
    int _uiLevel = 0;
    bool _dataPlacement = false;
    bool _uiPlacement = false;
    bool _dataBought = false;
    bool _uiBought = false;
    SavedPoint _latestPos;
    bool _isProvisional = false;
    /// Of a record read from a save: the members that it held in a form that could not be read. The tables are not
    /// there yet while a save is read, so they take the row's values when the record is mended.
    std::vector<std::string_view> _unread;
};

struct MBuildingDataDict : VDataDict<MBuildingData> {};

namespace MIncomeTools {

/// The dollars that one opening of the zoo pays at that player level.
int GetOpenZooIncome(int level);

}  // namespace MIncomeTools
}  // namespace Menagerie
