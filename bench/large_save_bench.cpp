// A launch on a save one of whose lists holds a million entries, each of a key of its own: from the stored text to the
// start screen's Play. Every list of the save that a hand-written text could make that long has a case.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <array>
#include <functional>

#include "bench/launch_timing.h"
#include "framework/core/e_player_prefs.h"
#include "game/foundation/menagerie.h"
#include "platform/core/json.h"
#include "platform/host/application.h"
#include "platform/io/preferences.h"
#include "tests/support/test_paths.h"

namespace Menagerie {
namespace {

constexpr int kEntries = 1'000'000;
constexpr int kFirstKey = 1'000'000;
constexpr int kZoo = 10001;

Json Keyed(int key) {
    return Json::Object{{"_key", key}};
}
Json Number(int key) {
    return key;
}
Json Text(int key) {
    return fmt::format("product.{}", key);
}
/// `{"_dataList": entries}`, as every keyed list is saved.
Json DataList(Json entries) {
    return Json::Object{{"_dataList", std::move(entries)}};
}
/// A save whose only field is `name`, holding `value`.
Json Field(std::string_view name, Json value) {
    return Json::Object{{std::string(name), std::move(value)}};
}
/// The zoo's scene record, with `list` of it holding the entries.
Json InTheZoo(std::string_view list, Json entries) {
    Json zoo = Keyed(kZoo);
    zoo.Set(list, DataList(std::move(entries)));
    return Field("_sceneDict", DataList(Json::Array{std::move(zoo)}));
}
/// A sale group's record, with `list` of it holding the entries.
Json InASaleGroup(std::string_view list, Json entries) {
    Json group = Json::Object{{"groupId", 1}};
    group.Set(list, std::move(entries));
    return Field("_saleGroupArgsDict", DataList(Json::Array{std::move(group)}));
}

struct List {
    std::string_view path;
    Json (*entry)(int key);
    /// The save, from the list's entries.
    std::function<Json(Json)> save;
};

/// A keyed list of the save record itself.
List KeyedList(std::string_view name) {
    return {name, Keyed, [name](Json entries) { return Field(name, DataList(std::move(entries))); }};
}
/// A plain list of the record `record` of the save, or of the save itself when `record` is empty.
List PlainList(std::string_view path, std::string_view record, std::string_view name, Json (*entry)(int)) {
    return {path, entry, [record, name](Json entries) {
                Json list = Field(name, std::move(entries));
                return record.empty() ? list : Field(record, std::move(list));
            }};
}

const std::array kLists = {
    KeyedList("_itemDict"),
    KeyedList("_guideDict"),
    KeyedList("_openDict"),
    KeyedList("_achievementDict"),
    KeyedList("_sceneDict"),
    KeyedList("_adVideoDataDict"),
    List{"_sceneDict[zoo]._areaDict", Keyed, [](Json entries) { return InTheZoo("_areaDict", std::move(entries)); }},
    List{"_sceneDict[zoo]._buildingDict", Keyed,
         [](Json entries) { return InTheZoo("_buildingDict", std::move(entries)); }},
    List{"_saleGroupArgsDict",
         [](int key) -> Json {
             return Json::Object{{"groupId", key}};
         },
         [](Json entries) { return Field("_saleGroupArgsDict", DataList(std::move(entries))); }},
    List{"_saleGroupArgsDict[1].waitingPopKey", Number,
         [](Json entries) { return InASaleGroup("waitingPopKey", std::move(entries)); }},
    List{"_saleGroupArgsDict[1].buyListKey", Number,
         [](Json entries) { return InASaleGroup("buyListKey", std::move(entries)); }},
    List{"_mBluePrintDatas",
         [](int key) -> Json {
             return Json::Object{{"_id", key}};
         },
         [](Json entries) { return Field("_mBluePrintDatas", std::move(entries)); }},
    PlainList("_mahjongLevelRecord._rowIdRecord", "_mahjongLevelRecord", "_rowIdRecord", Number),
    PlainList("_mDailyTaskSaveData._todayTaskSave", "_mDailyTaskSaveData", "_todayTaskSave",
              [](int key) -> Json {
                  return Json::Object{{"rowKey", key}};
              }),
    PlainList("_mDailyTaskSaveData._lastTaskReward", "_mDailyTaskSaveData", "_lastTaskReward", Number),
    PlainList("_playerSegment._conditionList", "_playerSegment", "_conditionList", Number),
    PlainList("_adjustTokenRecord._persistenceTokenRecordList", "_adjustTokenRecord", "_persistenceTokenRecordList",
              Text),
    PlainList("_hopperRecord.sentEventList", "_hopperRecord", "sentEventList", Text),
    PlainList("_userPropertiesKeyList", "", "_userPropertiesKeyList", Text),
    PlainList("_nonConsumableProduct", "", "_nonConsumableProduct", Text),
};

std::string SaveWithAMillionEntries(const List& list) {
    Json entries = Json::Array{};
    entries.AsArray().reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) entries.Push(list.entry(kFirstKey + i));
    Json save = list.save(std::move(entries));
    // A save is known by its items.
    if (!save.Find("_itemDict")) save.Set("_itemDict", DataList(Json::Array{}));
    return save.Dump();
}

void LaunchOnAMillionSavedEntries(benchmark::State& state) {
    const List& list = kLists.at(state.range(0));
    const std::string text = SaveWithAMillionEntries(list);
    TimeLaunchesUntilPlay(state, Testing::PackageFolder(),
                          [&] { Prefs().SetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2, text); });
    state.SetLabel(fmt::format("{}, budget: 5 s", list.path));
}

BENCHMARK(LaunchOnAMillionSavedEntries)
    ->DenseRange(0, static_cast<int>(kLists.size()) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

/// A save of that many user properties, each key of its own and its value beside it.
std::string SaveWithUserProperties(int pairs) {
    Json keys = Json::Array{}, values = Json::Array{};
    keys.AsArray().reserve(pairs);
    values.AsArray().reserve(pairs);
    for (int i = 0; i < pairs; ++i) {
        keys.Push(fmt::format("property_{}", i));
        values.Push(fmt::format("value {}", i));
    }
    Json save = Field("_userPropertiesKeyList", std::move(keys));
    save.Set("_userPropertiesValueList", std::move(values));
    save.Set("_itemDict", DataList(Json::Array{}));
    return save.Dump();
}

/// The first launch of a version sends every user property at once, if the statistics are on. Arguments: the number
/// of pairs, and 1 for statistics on, 0 for off as shipped.
void LaunchOnSavedUserProperties(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    const bool statisticsOn = state.range(1) != 0;
    const std::string text = SaveWithUserProperties(pairs);
    TimeLaunchesUntilPlay(state, Testing::PackageFolder(), [&] {
        Prefs().SetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2, text);
        if (!statisticsOn) return;
        Application::settings().Set("statistics_project", "zoo");
        Application::settings().Set("statistics_endpoint", "logs.invalid");
    });
    state.SetLabel(fmt::format("{} user properties, statistics {}, budget: 5 s", pairs, statisticsOn ? "on" : "off"));
}

BENCHMARK(LaunchOnSavedUserProperties)
    ->ArgsProduct({{10'000, 100'000, 200'000, 1'000'000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace Menagerie
