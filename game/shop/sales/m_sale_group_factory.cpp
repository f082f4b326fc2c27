// The five triggers. Each gives the Sales table's `appearValue` its own meaning.

#include "game/shop/sales/m_sale_group_factory.h"

#include <unordered_map>

#include "framework/tables/building_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/sales/m_time_sale_croup.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/log.h"

namespace Menagerie {
namespace {

using Record = std::shared_ptr<MSaleGroupArgs>;

/// On reaching one of the listed game stages.
class MGameStageSaleGroup final : public MTimeSaleCroup {
public:
    MGameStageSaleGroup(MSalePackModule& module, Record args) : MTimeSaleCroup(module, std::move(args)) {
        module.onTriggerGameStage.Subscribe(*this, [this](int stage) { OnTriggerGameStage(stage); });
    }

private:
    void OnTriggerGameStage(int stage) { QueuePacksListing(stage); }
};

/// When a change leaves an item below a bound: "item;bound".
class MShortOfItemSaleGroup final : public MTimeSaleCroup {
public:
    MShortOfItemSaleGroup(MSalePackModule& module, Record args) : MTimeSaleCroup(module, std::move(args)) {
        M::ItemModule().onItemChange.Subscribe(
            *this, [this](EItem item, int, int count) { MShortOfItemSaleGroup_onItemChange(item, count); });
    }

private:
    void MShortOfItemSaleGroup_onItemChange(EItem item, int count) {
        QueuePacksWhere([=](const std::vector<int>& appearValue) {
            if (appearValue.size() == 2) return appearValue[0] == static_cast<int>(item) && count < appearValue[1];
            Log::Error("MShortOfItemSaleGroup出现的错误");
            return false;
        });
    }
};

/// At the listed dead stalemates of the day.
class MFailDailySaleGroup final : public MTimeSaleCroup {
public:
    MFailDailySaleGroup(MSalePackModule& module, Record args) : MTimeSaleCroup(module, std::move(args)) {
        module.onDeadStalemate.Subscribe(*this, [this] { SalePackModule_onDeadStalemate(); });
    }

private:
    void SalePackModule_onDeadStalemate() {
        int& count = M::Archive().msalePackRecordData().PackDeadFailGameCount;
        count = SaturatingAdd(count, 1);
        if (V::logEnable()) Log::Info("failCount = {}", count);
        QueuePacksListing(count);
    }
};

/// At the listed level starts of the day.
class MEnterGameSaleGroup final : public MTimeSaleCroup {
public:
    MEnterGameSaleGroup(MSalePackModule& module, Record args) : MTimeSaleCroup(module, std::move(args)) {
        module.onStartGame.Subscribe(*this, [this] { SalePackModule_onStartGame(); });
    }

private:
    void SalePackModule_onStartGame() {
        int& count = M::Archive().msalePackRecordData().PackStartGameCount;
        count = SaturatingAdd(count, 1);
        QueuePacksListing(count);
    }
};

/// While a building has at least a level: "building;level". Such a pack returns after each cool-down.
class MBuildingSaleGroup final : public MTimeSaleCroup {
public:
    MBuildingSaleGroup(MSalePackModule& module, Record args) : MTimeSaleCroup(module, std::move(args)) {
        module.onBuildingLevelChange.Subscribe(
            *this, [this](int key, int level) { _mSalePackModule_onBuildingLevelChange(key, level); });
        Rescan();
    }

private:
    void EndPackTimeCallBack() override { Rescan(); }

    /// As a change to the saved level of each building that a row names, in the order of their first rows. A building
    /// is checked once, with its own rows only: those are the rows that a change to it can bring on.
    void Rescan() {
        std::vector<int> buildings;
        std::unordered_map<int, std::vector<const SalesRowData*>> rowsOf;
        for (const SalesRowData* row : GetSegmentSaleList()) {
            if (row->appearValue.empty()) continue;
            const auto [rows, isNew] = rowsOf.try_emplace(row->appearValue.front());
            if (isNew) buildings.push_back(row->appearValue.front());
            rows->second.push_back(row);
        }
        for (const int key : buildings) CheckSavedBuilding(key, rowsOf.at(key));
    }

    void CheckSavedBuilding(int key, const std::vector<const SalesRowData*>& packs) {
        const BuildingRowData* row = V::RowData<BuildingRowData>(key);
        if (!row) return Log::Error("索引BuildUnlock = {}不存在", key);

        const auto scene = M::Archive().scenDict().GetData(row->scenID);
        const auto building = scene ? scene->buildingDict().GetData(key) : nullptr;
        if (building) QueuePacksWhere(packs, IsBroughtOnBy(key, building->dataLevel()));
    }

    void _mSalePackModule_onBuildingLevelChange(int key, int level) { QueuePacksWhere(IsBroughtOnBy(key, level)); }

    static std::function<bool(const std::vector<int>&)> IsBroughtOnBy(int key, int level) {
        return [=](const std::vector<int>& appearValue) {
            return appearValue.size() >= 2 && appearValue[0] == key && appearValue[1] <= level;
        };
    }
};

}  // namespace

std::unique_ptr<MSaleGroup> MSaleGroupFactory::CreateSaleGroup(MSalePackModule& module, Record args) {
    switch (static_cast<ESaleGroup>(args->groupId)) {
        case ESaleGroup::BeginnerPack: return std::make_unique<MGameStageSaleGroup>(module, args);
        case ESaleGroup::CashVaultPack: return std::make_unique<MShortOfItemSaleGroup>(module, args);
        case ESaleGroup::SupportPack: return std::make_unique<MFailDailySaleGroup>(module, args);
        case ESaleGroup::Wickmoor: return std::make_unique<MEnterGameSaleGroup>(module, args);
        case ESaleGroup::Building: return std::make_unique<MBuildingSaleGroup>(module, args);
    }
    return nullptr;
}

}  // namespace Menagerie
