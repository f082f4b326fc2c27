// A launch on a package whose Sales sheet holds very many rows of the building group, every one of them offered to
// every segment, and on a save whose park already has the building that brings them all on: from the start to the
// start screen's Play. The save's queue holds every other row already, in the opposite order, and its bought list holds
// every row, none bought, so the launch queues the others behind them, in sheet order; a case whose queue comes out
// otherwise is an error.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "bench/launch_timing.h"
#include "framework/core/e_player_prefs.h"
#include "framework/tables/service_tables.h"
#include "framework/tables/sheet_format.h"
#include "framework/tables/shop_tables.h"
#include "game/foundation/items/e_item.h"
#include "game/foundation/m.h"
#include "game/foundation/menagerie.h"
#include "game/foundation/save/m_archive.h"
#include "game/shop/sales/sale_save_records.h"
#include "platform/core/json.h"
#include "platform/io/preferences.h"
#include "tests/game_support/package_copy.h"

namespace Menagerie {
namespace {

constexpr int kFirstKey = 1'000'000;
constexpr int kTreeHousePack = 50001;  ///< The building group's row: the panda enclosure at its second level.
constexpr int kPandaEnclosure = 20001;
constexpr int kZoo = 10001;
constexpr int kStageWithEveryGroup = 30;
const std::string kSheets = "config/assets/vbundles/xlsxassets/";

/// The Sales sheet with that many more rows, each a copy of the building group's with a key of its own.
void AddBuildingPacks(AssetData& sheet, int rows) {
    std::vector<SalesRowData> sales = SheetFormat::Decode<SalesRowData>(sheet);
    const SalesRowData model = *std::ranges::find(sales, kTreeHousePack, &SalesRowData::key);
    sales.reserve(sales.size() + rows);
    for (int i = 0; i < rows; ++i) {
        sales.push_back(model);
        sales.back().key = kFirstKey + i;
    }
    sheet = SheetFormat::Encode(sales);
}

/// Every segment with those rows added to its sale packs.
void OfferToEverySegment(AssetData& sheet, int rows) {
    std::vector<Segment_configRowData> segments = SheetFormat::Decode<Segment_configRowData>(sheet);
    for (Segment_configRowData& segment : segments) {
        segment.sales_segment_key.reserve(segment.sales_segment_key.size() + rows);
        for (int i = 0; i < rows; ++i) segment.sales_segment_key.push_back(kFirstKey + i);
    }
    sheet = SheetFormat::Encode(segments);
}

/// What the save queues: every other row, last first.
std::vector<int> SavedQueue(int rows) {
    std::vector<int> keys;
    for (int i = rows - 1; i >= 0; --i) {
        if (i % 2 == 1) keys.push_back(kFirstKey + i);
    }
    return keys;
}

/// The queue after the launch: the saved one, then in sheet order the sheet's own row and each row not yet queued.
std::vector<int> QueueAfterTheLaunch(int rows) {
    std::vector<int> keys = SavedQueue(rows);
    keys.push_back(kTreeHousePack);
    for (int i = 0; i < rows; i += 2) keys.push_back(kFirstKey + i);
    return keys;
}

std::string SaveWithTheEnclosureAndAQueue(int rows) {
    Json queue = Json::Array{}, bought = Json::Array{}, counts = Json::Array{};
    for (const int key : SavedQueue(rows)) queue.Push(key);
    for (int i = 0; i < rows; ++i) {
        bought.Push(kFirstKey + i);
        counts.Push(0);
    }
    Json group = Json::Object{{"groupId", static_cast<int>(ESaleGroup::Building)}};
    group.Set("waitingPopKey", std::move(queue));
    group.Set("buyListKey", std::move(bought));
    group.Set("buyListCount", std::move(counts));

    Json enclosure = Json::Object{{"_key", kPandaEnclosure}};
    enclosure.Set("_dataLevel", 2);
    enclosure.Set("_uiLevel", 2);
    for (const char* field : {"_dataBought", "_uiBought", "_dataPlacement", "_uiPlacement"}) enclosure.Set(field, true);
    Json zoo = Json::Object{{"_key", kZoo}};
    zoo.Set("_buildingDict", Json::Object{{"_dataList", Json::Array{std::move(enclosure)}}});

    Json stage = Json::Object{{"_key", static_cast<int>(EItem::GAMESTAGE)}};
    stage.Set("_num", kStageWithEveryGroup);

    Json save = Json::Object{{"_itemDict", Json::Object{{"_dataList", Json::Array{std::move(stage)}}}}};
    save.Set("_sceneDict", Json::Object{{"_dataList", Json::Array{std::move(zoo)}}});
    save.Set("_saleGroupArgsDict", Json::Object{{"_dataList", Json::Array{std::move(group)}}});
    return save.Dump();
}

void LaunchOnASaleGroupOfManyRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const Testing::PackageCopy package;
    package.ChangeBundle(kSheets + "sales.asset", [&](AssetData& sheet) { AddBuildingPacks(sheet, rows); });
    package.ChangeBundle(kSheets + "segment_config.asset", [&](AssetData& sheet) { OfferToEverySegment(sheet, rows); });
    const std::string text = SaveWithTheEnclosureAndAQueue(rows);
    TimeLaunchesUntilPlay(
        state, package.path(),
        [&] { Prefs().SetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2, text); },
        [&] {
            const auto group =
                M::Archive().saleGroupArgsDict().GetSaleGroupArgs(static_cast<int>(ESaleGroup::Building));
            return group && group->waitingPopKey == QueueAfterTheLaunch(rows);
        });
    state.SetLabel(fmt::format("{} rows, budget: 5 s", rows));
}

BENCHMARK(LaunchOnASaleGroupOfManyRows)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace Menagerie
