/*
 * Checks how the player's save is written, read, mended and protected against loss. Most tests
 * take a good save as JSON, damage or fill it, launch the game on it, and look at three things:
 * the values that the game then uses, the warnings that name each mended path, and the copy of the
 * original text set aside in the preferences. Others read a record straight into an `MArchive`,
 * where `ReadJson` has to come before `MendAfterReading`. The rest cover new days, purchases, the
 * piggy bank and a disk that refuses to be written.
 */
#include <sys/resource.h>

#include <csignal>
#include <ranges>

#include "framework/core/e_player_prefs.h"
#include "framework/core/v_config.h"
#include "framework/core/v_launch_manager.h"
#include "framework/core/v_tools.h"
#include "framework/tables/common_tables.h"
#include "framework/tables/mahjong_tables.h"
#include "framework/tables/progression_tables.h"
#include "framework/tables/service_tables.h"
#include "framework/tables/shop_tables.h"
#include "framework/tables/table_rows.h"
#include "framework/tables/zoo_tables.h"
#include "game/foundation/items/m_item_data.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_data.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/save/m_completed_purchase.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/progression/achievements/m_achievement_data.h"
#include "game/progression/daily_tasks/m_daily_task_save_data.h"
#include "game/progression/guide/m_guide_data.h"
#include "game/progression/login_rewards/m_daily_reward_data.h"
#include "game/services/ads/m_ad_records.h"
#include "game/shop/sales/sale_save_records.h"
#include "game/zoo/buildings/design_house/m_blue_print_data.h"
#include "game/zoo/buildings/m_building_data.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/io/preferences.h"
#include "tests/game_support/loaded_game_test.h"
#include "tests/support/json_path.h"

namespace Menagerie {
namespace {

using SaveTest = Testing::LoadedGameTest;

/// A save of nothing but that list of the archive, or of the `_dataList` of that collection.
std::string SaveOfList(const std::string& list, const Json& entries) {
    // The design-house slots are a bare list in the archive; the other lists given here sit in an
    // object under `_dataList`.
    const bool isCollection = list != "_mBluePrintDatas";
    return Json(Json::Object{{list, isCollection ? Json(Json::Object{{"_dataList", entries}}) : entries}}).Dump();
}

// A fresh game has no such count, so a ticket record that was lost or replaced by a default cannot
// pass for a kept one.
constexpr int kTelltaleTickets = 4711;

TEST_F(SaveTest, ReadsBackToTheSameJson) {
    Do("item 10002 1234");
    Do("item 90003 9");
    M::Archive().AddPurchasedProduct("blueprint");
    const std::string text = M::Archive().ToJsonText();

    const auto copy = Make<MArchive>();
    copy->ReadJson(text);
    // Comparing texts covers every member that is written, without naming any. The changes above
    // make sure that some differ from a fresh record.
    EXPECT_EQ(copy->ToJsonText(), text);
}

TEST_F(SaveTest, MissingMembersTakeDefaultsAndUnknownOnesAreIgnored) {
    // Three cases at once: a member that the record does not know, a null where a collection
    // belongs, and a collection with a single item. All of it is tolerated without an error.
    LoadSave(R"({"future": [1], "_openDict": null, "_itemDict": {"_dataList": [{"_key": 10001, "_num": 7}]}})");
    EXPECT_EQ(M::ItemModule().GetGold(), 7);
    // The save holds no game stage, so the stage starts at 1 and not at 0.
    EXPECT_EQ(M::ItemModule().GetGameStage(), 1);
    EXPECT_TRUE(M::Archive().NotificationEnable());
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

std::string AsideKey(const std::string& text) {
    // The key follows from the text itself: the same text is stored once however often it is read,
    // and different texts do not overwrite each other.
    return fmt::format("{}_{}", EPlayerPrefs::Unreadable_archive, VTools::CalculateMD5Hash(text));
}

TEST_F(SaveTest, AnUnreadableOneIsSetAsideAndTheGameStartsAfresh) {
    const int freshGold = M::ItemModule().GetGold();
    // The first is no JSON at all; the second is valid JSON, but a list where the record should
    // be. Both cost the whole save.
    for (const std::string text : {"{broken", "[1, 2]"}) {
        SCOPED_TRACE(text);
        LoadSave(text);
        EXPECT_EQ(M::ItemModule().GetGold(), freshGold);
        // The message says that the entire save is lost. Taking the errors also leaves the log
        // empty for the next text.
        EXPECT_THAT(logs().Take(LogLevel::Error), testing::Contains(testing::StartsWith("整个存档丢失")));

        // The copy is looked up after one more launch, so it has to outlast the run that made it
        // and the fresh save that replaced it.
        Load();
        EXPECT_EQ(Prefs().GetString(AsideKey(text)), text);
    }
}

TEST_F(SaveTest, AValueOfTheWrongKindAtAnyDepthCostsOnlyItselfAndTheTextIsKeptAsideOnce) {
    SetCount(EItem::TICKET, kTelltaleTickets);
    const Json save = Json::Parse(M::Archive().ToJsonText());
    const Json::Array& scenes = save["_sceneDict"]["_dataList"].AsArray();
    // A fresh game need not have buildings in its first scene, so the first scene that has one is
    // searched for and its index goes into the path below.
    const auto built =
        std::ranges::find_if(scenes, [](const Json& scene) { return scene["_buildingDict"]["_dataList"].size() > 0; });
    ASSERT_NE(built, scenes.end());
    const std::string building =
        fmt::format("_sceneDict._dataList[{}]._buildingDict._dataList[0]", built - scenes.begin());
    // Nothing is converted: the text "50" is no number and 1 is no truth value. The cases reach
    // from a whole collection down to a member of a building inside a scene.
    const std::vector<std::pair<std::string, Json>> cases = {
        {"_itemDict._dataList[0]._num", "50"},
        {"_itemDict._dataList[0]._num", Json()},
        {"_itemDict._dataList[0]._num", true},
        {"_itemDict._dataList[0]._num", Json::Array{50}},
        {"_guideDict._dataList[0]._isArchived", Json()},
        {"_guideDict._dataList[0]._triggerValues", "x"},
        {"_openDict._dataList[0]._opened", 1},
        {"_sceneDict._dataList[0].lastestCameraDistance", "far"},
        {building + "._latestPos", Json()},
        {"_achievementDict._dataList[0]._dataTriggered", "yes"},
        {"_sevendayLogin", "x"},
        {"_itemDict", 5},
    };
    for (const auto& [path, value] : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", path, value.Dump()));
        Json damaged = save;
        // Each case starts from the undamaged save, so exactly one value is wrong at a time.
        Testing::At(damaged, path) = value;
        const std::string text = damaged.Dump();
        LoadSave(text);
        // With the whole item collection replaced by 5, the tickets are part of what is lost. In
        // every other case they have to survive.
        if (path != "_itemDict") {
            EXPECT_EQ(Count(EItem::TICKET), kTelltaleTickets);
        }
        // The warning gives the full path and the value as found, and comes once although the save
        // passes through both reading and mending.
        EXPECT_EQ(logs().Count(fmt::format("{} {} is read as ", path, value.Dump())), 1);
        EXPECT_EQ(Prefs().GetString(AsideKey(text)), text);
        EXPECT_THAT(logs().Take(LogLevel::Error), testing::IsEmpty());
    }

    // The mended record is written, and read again without another copy.
    logs().Take(LogLevel::Warning);
    std::string mended;
    // The callback runs before the game starts, so it sees what the previous run left: the mended
    // record and not the damaged text.
    Load([&] { mended = Prefs().GetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2); });
    // The message looked for says that the original was saved aside. A record that still had to be
    // mended would be copied at every launch.
    EXPECT_FALSE(logs().Contains("原文已另存"));
    EXPECT_FALSE(Prefs().HasKey(AsideKey(mended)));
}

TEST_F(SaveTest, ANullInAListOfNumbersOrTextsKeepsItsPlaceAndPairedListsStayPaired) {
    std::vector<int> packs;
    // Real keys are taken from the table, because a pack without a row would be dropped as the
    // record is mended.
    for (const SalesRowData& row : V::Rows<SalesRowData>() | std::views::take(2)) packs.push_back(row.key);
    ASSERT_EQ(packs.size(), 2u);
    Json save = Json::Parse(M::Archive().ToJsonText());
    // The two lists belong together by index. If the null were left out, 10021 would move to the
    // front and take the count 1 in place of its own 2.
    save.Set("_mahjongLevelRecord", Json::Object{{"_rowIdRecord", Json::Array{Json(), 10021, 10031}},
                                                 {"_rowDataPlayCount", Json::Array{1, 2, 3}}});
    Json& group = Testing::At(save, "_saleGroupArgsDict._dataList[0]");
    group.Set("buyListKey", Json::Array{Json(), packs[0], packs[1]});
    group.Set("buyListCount", Json::Array{1, 2, 3});
    save.Set("_userPropertiesKeyList", Json::Array{Json(), "first_purchase_time"});
    save.Set("_userPropertiesValueList", Json::Array{"7", "2026-03-02 09:00:00"});

    const auto record = Make<MArchive>();
    // The result counts the values that were read as something else: one null in each of the three
    // lists.
    EXPECT_EQ(record->ReadJson(save.Dump()), 3u);
    // A launch does this itself; a record read on its own has to be mended by hand, and only after
    // reading.
    record->MendAfterReading();
    const MMahjongLevelPlayCountRecord& plays = record->mahjongLevelRecord();
    EXPECT_EQ(plays.GetMahjongLevelRowDataCount(10021), 2);
    EXPECT_EQ(plays.GetMahjongLevelRowDataCount(10031), 3);
    const auto sales = record->saleGroupArgsDict().GetSaleGroupArgs(group["groupId"].AsInt());
    const std::unordered_map<int, int> bought = sales->GetPackBoughtCounts();
    EXPECT_EQ(bought.at(packs[0]), 2);
    EXPECT_EQ(bought.at(packs[1]), 3);
    // A null text becomes an empty one at the same index, so "first_purchase_time" stays next to
    // its date and not next to "7".
    EXPECT_THAT(record->userPropertiesKeyList(), testing::ElementsAre("", "first_purchase_time"));
    EXPECT_THAT(record->userPropertiesValueList(), testing::ElementsAre("7", "2026-03-02 09:00:00"));
    const std::vector<std::string> warnings = logs().Take(LogLevel::Warning);
    for (const char* path : {"_mahjongLevelRecord._rowIdRecord[0]", "_saleGroupArgsDict._dataList[0].buyListKey[0]",
                             "_userPropertiesKeyList[0]"}) {
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [&](const std::string& line) {
                                            return line.starts_with(fmt::format("{} null is read as ", path));
                                        }),
                  1)
            << path;
    }
}

/// Each value of a document by its path, as a warning names it, once for each place that the record declares: the
/// first element of a list stands for the others. `holds` tells of each declared list, and of each object (a record, or
/// a map keyed by text), whether it held anything.
void CollectDeclarations(const Json& json, const std::string& path, const std::string& declared,
                         std::map<std::string, std::string>& paths, std::map<std::string, bool>& holds) {
    // The first path to arrive is kept. `_itemDict._dataList[3]._num` is declared as
    // `_itemDict._dataList[]._num`, which element 0 has already entered, so it adds nothing.
    if (!path.empty()) paths.try_emplace(declared, path);
    if (json.isArray()) {
        // One place with an entry is enough: an empty list in one scene does not undo what another
        // scene has shown. The index operator creates the entry as false when it is new.
        holds[declared] = holds[declared] || json.size() > 0;
        for (std::size_t i = 0; i < json.size(); ++i) {
            CollectDeclarations(json[i], fmt::format("{}[{}]", path, i), declared + "[]", paths, holds);
        }
    }
    if (json.isObject()) {
        holds[declared] = holds[declared] || json.size() > 0;
        for (const auto& [name, member] : json.AsObject()) {
            // The same step builds both forms of the path; only list indexes make them differ. At
            // the top there is no name above, so no dot is put in front.
            const auto join = [&](const std::string& above) { return above.empty() ? name : above + "." + name; };
            CollectDeclarations(member, join(path), join(declared), paths, holds);
        }
    }
}

/// Null, text, number, truth value, list, object.
int KindOf(const Json& json) {
    return json.isNull() ? 0 : json.isString() ? 1 : json.isNumber() ? 2 : json.isBool() ? 3 : json.isArray() ? 4 : 5;
}

/// Whether `path` is `within` or lies inside it.
bool IsWithin(std::string_view path, std::string_view within) {
    // The character after the match has to end a name. Without that, `_openDict` would count as
    // lying inside a member called `_open`.
    return path.starts_with(within) &&
           (path.size() == within.size() || path[within.size()] == '.' || path[within.size()] == '[');
}

TEST_F(SaveTest, EveryDeclaredFieldOfTheWrongKindCostsOnlyItselfAndIsNamedOnce) {
    // Stands in a member outside the items, so that one of the two markers below can still be
    // checked when the other is what was damaged.
    constexpr int kSection = 3;
    SetCount(EItem::TICKET, kTelltaleTickets);
    M::Archive().SetPopRateSection(kSection);
    Json save = Json::Parse(M::Archive().ToJsonText());
    // What a fresh game leaves empty.
    const int dailyTask = V::Rows<DailytaskRowData>().front().key;
    const int pack = V::Rows<SalesRowData>().front().key;
    // Each gets one entry of the right shape. Where an entry is a key, it is taken from the table,
    // since a record of no row would not survive the reading below.
    for (const auto& [path, list] : std::vector<std::pair<std::string, Json>>{
             {"_logCacheList", Json::Array{"a=1"}},
             {"_nonConsumableProduct", Json::Array{"blueprint"}},
             {"_adjustTokenRecord._persistenceTokenRecordList", Json::Array{"t1"}},
             {"_adjustTokenRecord._dailyTokenRecordList", Json::Array{"t2"}},
             {"_hopperRecord.sentEventList", Json::Array{"e"}},
             {"_mahjongLevelRecord._rowIdRecord", Json::Array{10011}},
             {"_mahjongLevelRecord._rowDataPlayCount", Json::Array{3}},
             {"_mDailyTaskSaveData._todayTaskSave", Json::Array{Json::Object{{"rowKey", dailyTask}}}},
             {"_mDailyTaskSaveData._lastTaskReward", Json::Array{dailyTask}},
             {"_saleGroupArgsDict._dataList[0].waitingPopKey", Json::Array{pack}},
             {"_saleGroupArgsDict._dataList[0].buyListKey", Json::Array{pack}},
             {"_saleGroupArgsDict._dataList[0].buyListCount", Json::Array{1}},
         }) {
        // Lists that already hold something are left alone.
        if (Testing::At(save, path).size() == 0) Testing::At(save, path) = list;
    }
    // Writing visits every declared field, so the record's own text names them all.
    save = ToJson(*[&] {
        const auto base = Make<MArchive>();
        base->ReadJson(save.Dump());
        return base;
    }());
    std::map<std::string, std::string> paths;
    std::map<std::string, bool> holds;
    CollectDeclarations(save, "", "", paths, holds);
    // A list with nothing in it hides the fields of its elements from the walk, and they would go
    // untested in silence. This fails as soon as a new list is added to the record without an
    // entry above.
    for (const auto& [declared, holdsAny] : holds)
        EXPECT_TRUE(holdsAny) << declared << " is empty: give the save above an entry";

    // The tickets' place in the list is searched for, because the marker has to know which planted
    // paths would destroy it.
    const std::string tickets = [&] {
        const Json::Array& items = save["_itemDict"]["_dataList"].AsArray();
        const auto found = std::ranges::find_if(
            items, [](const Json& item) { return item["_key"].AsInt() == static_cast<int>(EItem::TICKET); });
        return fmt::format("_itemDict._dataList[{}]", found - items.begin());
    }();
    // A value that has to survive every fault planted elsewhere.
    struct Marker {
        std::string path;
        std::string record;  ///< Whose key makes it what it is.
        std::function<int(MArchive&)> read;
        int expected;
    };
    const std::vector<Marker> markers = {
        {tickets + "._num", tickets,
         [](MArchive& record) {
             const auto item = record.itemDict().GetData(static_cast<int>(EItem::TICKET));
             return item ? item->num : 0;
         },
         kTelltaleTickets},
        {"_popRateSection", "_popRateSection", [](MArchive& record) { return record.PopRateSection(); }, kSection},
    };
    // One value of each kind that `KindOf` tells apart. The object has a member that no record is
    // expected to know.
    const std::vector<Json> kinds = {Json(), "x", 7, true, Json::Array{7}, Json::Object{{"x", 7}}};
    std::vector<std::string> faults;
    int planted = 0;
    for (const auto& [declared, path] : paths) {
        const int own = KindOf(Testing::At(save, path));
        // A null in the base has no kind of its own to compare with, so the field's real kind
        // could not be skipped below.
        ASSERT_NE(own, 0) << path << " is null: give the save above a value there";
        for (const Json& kind : kinds) {
            // Null is also how an empty text is written.
            if (KindOf(kind) == own || (own == 1 && kind.isNull())) continue;
            ++planted;
            const std::string plant = fmt::format("{} = {}", path, kind.Dump());
            Json damaged = save;
            Testing::At(damaged, path) = kind;
            const auto record = Make<MArchive>();
            try {
                // Exactly one value may be replaced. Zero would mean that the wrong kind was
                // accepted or went unnoticed, and more that it dragged its neighbours along.
                if (const std::size_t defaulted = record->ReadJson(damaged.Dump()); defaulted != 1) {
                    faults.push_back(fmt::format("{}: {} values read as others", plant, defaulted));
                }
            } catch (const std::exception& error) {
                // A fault that stops the reading is noted and the next one is planted, so one run
                // reports them all.
                faults.push_back(fmt::format("{}: {}", plant, error.what()));
                continue;
            }
            record->MendAfterReading();
            for (const Marker& marker : markers) {
                // A marker is not expected to survive damage to itself, to something that contains
                // it, or to the key of its record. With `_itemDict` damaged, the ticket count is
                // skipped but the section is still compared.
                if (IsWithin(marker.path, path) || path == marker.record + "._key") continue;
                if (marker.read(*record) != marker.expected)
                    faults.push_back(fmt::format("{}: {} is lost", plant, marker.path));
            }
            // Taken in every round, so that each count below sees the warnings of one planted
            // value only.
            const std::vector<std::string> warnings = logs().Take(LogLevel::Warning);
            // What an account's name or id holds is never shown.
            const bool isAccount = path.starts_with("bind_platform_");
            const auto named = std::ranges::count_if(warnings, [&](const std::string& line) {
                return line.starts_with(fmt::format("{} {} is ", path, isAccount ? "(hidden)" : kind.Dump()));
            });
            if (named != 1) faults.push_back(fmt::format("{}: named {} times", plant, named));
        }
    }
    // The faults are gathered first and judged together; the message sets their number against
    // that of all planted values.
    EXPECT_THAT(faults, testing::IsEmpty()) << faults.size() << " of " << planted << " planted values";
    EXPECT_THAT(logs().Take(LogLevel::Error), testing::IsEmpty());
}

TEST_F(SaveTest, ABuildingWhoseRecordCannotBeReadTakesItsRowsValuesAndKeepsTheRest) {
    constexpr int kDesignHouse = EBuildingKey::DesignHouse;
    SetCount(EItem::TICKET, kTelltaleTickets);
    // A building made from its key alone stands where its table row puts it.
    const Vec3 table = MBuildingData(kDesignHouse).latestPos();
    // A coordinate of zero in the table could not be told from one that was merely left at its
    // default.
    ASSERT_TRUE(table.x != 0 && table.z != 0);
    // Where the player moved it.
    const Vec3 moved = table + Vec3(2, 0.5f, -3);
    // All three coordinates differ from the table's, so each one read back tells whether it came
    // from the save or from the row.
    const Json save = Json::Parse(M::Archive().ToJsonText());
    std::string house;
    const Json::Array& scenes = save["_sceneDict"]["_dataList"].AsArray();
    for (std::size_t scene = 0; scene < scenes.size() && house.empty(); ++scene) {
        const Json::Array& buildings = scenes[scene]["_buildingDict"]["_dataList"].AsArray();
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            if (buildings[i]["_key"].AsInt() != kDesignHouse) continue;
            // Both indexes go into the path, because warnings name the building by its place in
            // the save and not by its key.
            house = fmt::format("_sceneDict._dataList[{}]._buildingDict._dataList[{}]", scene, i);
            break;
        }
    }
    ASSERT_FALSE(house.empty());
    // Asked anew after every launch, since each launch makes new records. It gives an empty
    // pointer when no scene has the building.
    const auto designHouse = [] {
        for (const auto& scene : M::Archive().scenDict().GetDatas()) {
            if (const auto building = scene->buildingDict().GetData(kDesignHouse)) return building;
        }
        return std::shared_ptr<MBuildingData>();
    };

    // A position that is no object falls back as a whole, while inside an object only the bad
    // coordinate does: "far" for x gives the table's x with the moved y and z. Damage to a flag
    // leaves the moved position alone.
    const struct {
        std::string member;
        Json value;
        Vec3 expected;
    } cases[] = {
        {"_latestPos", Json(), table},
        {"_latestPos", "gate", table},
        {"_latestPos", 5, table},
        {"_latestPos", Json::Array{1, 2, 3}, table},
        {"_latestPos.x", "far", {table.x, moved.y, moved.z}},
        {"_latestPos.z", Json(), {moved.x, moved.y, table.z}},
        {"_dataBought", "yes", moved},  // It is granted, so its row has it bought.
        {"_uiPlacement", Json(), moved},
    };
    for (const auto& [member, value, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", member, value.Dump()));
        Json damaged = save;
        // The move goes in before the damage. The other way round it would overwrite the cases
        // that replace `_latestPos` or a part of it.
        Testing::At(damaged, house + "._latestPos") = Json::Object{{"x", moved.x}, {"y", moved.y}, {"z", moved.z}};
        Testing::At(damaged, house + "." + member) = value;
        const std::string text = damaged.Dump();
        LoadSave(text);

        const auto building = designHouse();
        ASSERT_TRUE(building);
        EXPECT_EQ(building->latestPos(), expected);
        // The table grants this building, so all four flags have to be true, whichever of them was
        // unreadable.
        EXPECT_TRUE(building->dataBought() && building->uiBought() && building->dataPlacement() &&
                    building->uiPlacement());
        EXPECT_EQ(Count(EItem::TICKET), kTelltaleTickets);
        EXPECT_EQ(logs().Count(fmt::format("{}.{} {} is read as ", house, member, value.Dump())), 1);
        // A second warning, apart from the one on the value itself, says which row filled the gap,
        // so a player's report shows where the values came from.
        EXPECT_EQ(logs().Count(fmt::format("{} takes from row {} of the Building table", house, kDesignHouse)), 1);
        EXPECT_EQ(Prefs().GetString(AsideKey(text)), text);
        EXPECT_THAT(logs().Take(LogLevel::Error), testing::IsEmpty());

        // The mended record is written, and read again as it is.
        logs().Take(LogLevel::Warning);
        Load();
        // A second launch has to find the same position and nothing left to mend, which shows that
        // the table's value was stored and not just used.
        EXPECT_EQ(designHouse()->latestPos(), expected);
        EXPECT_THAT(logs().Take(LogLevel::Warning), testing::IsEmpty());
    }
}

TEST_F(SaveTest, AFarAdvancedOneAsksForTheSecondAssetBatch) {
    // The step lies between a shown level of 6 and one of 7. Doubled braces in the format below
    // are single ones in the save.
    for (const auto& [shownLevel, batch] : {std::pair{6, 0}, {7, 1}}) {
        LoadSave(fmt::format(R"({{"_itemDict": {{"_dataList": [{{"_key": 90001, "_num": {}}}]}}}})", shownLevel));
        EXPECT_EQ(M::Archive().request_asset_batch_index(), batch);
    }
}

TEST_F(SaveTest, ANewDayBeginsOnlyWithALaunchOnALaterDate) {
    // A pointer and not a reference, because each relaunch replaces the archive and `save` has to
    // be turned to the new one.
    MArchive* save = &M::Archive();
    EXPECT_TRUE(save->IsNeed2PopSevenDayPanel());
    save->SetSevendayLogin(7);
    save->payEventRecord().PayCountOfDay = 2;

    const auto relaunchAfterDays = [&](int days) {
        Quit();
        // The clock is moved between quitting and loading, so the new date is first seen by a
        // launch.
        options.now = options.now.AddDays(days);
        Load();
        save = &M::Archive();
    };
    // The moves add up: the same day, three days back, then three forward to the starting day.
    // None of them reaches a date later than the first, so a clock set back and forth earns no new
    // day.
    for (const int days : {0, -3, 3}) {
        relaunchAfterDays(days);
        EXPECT_EQ(save->sevendayLogin(), 7) << days;
    }

    relaunchAfterDays(1);
    // The new day turns 7 into -7, and with the negative value the panel is due again. The day's
    // purchase count goes back to zero at the same time.
    EXPECT_EQ(save->sevendayLogin(), -7);
    EXPECT_EQ(save->payEventRecord().PayCountOfDay, 0);
    EXPECT_TRUE(save->IsNeed2PopSevenDayPanel());

    // 8 lies past the seven days: another new day comes, but the panel is not due any more.
    save->SetSevendayLogin(8);
    relaunchAfterDays(1);
    EXPECT_FALSE(save->IsNeed2PopSevenDayPanel());
}

TEST_F(SaveTest, APurchaseIsWrittenAtOnceAndPricedToTheNearestCent) {
    MCompletedPurchase purchase;
    purchase.usdPrice = 4.99f;
    // 4.99 as a float is slightly less than 4.99, so cutting off the hundredfold would give 498;
    // it has to be rounded.
    EXPECT_EQ(purchase.cents(), 499);

    M::Archive().OnPurchaseCompleted(purchase);
    // Read from the preferences with no frame, pause or quit in between, so only the purchase
    // itself can have written it.
    const Json stored = Json::Parse(Prefs().GetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2));
    EXPECT_FLOAT_EQ(stored["_payEventRecord"]["PayMoney"].AsFloat(), 4.99f);
    EXPECT_EQ(stored["_payEventRecord"]["PayCount"].AsFloat(), 1);
}

/// Every file that grows past a few bytes fails to, as on a full disk.
class FullDisk {
public:
    // By default this signal ends the process when a file passes its size limit. Ignored, it lets
    // the write fail with an error that the game can handle.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit is lowered to 16 bytes. The hard limit keeps its value, since an
        // ordinary process could not raise it again afterwards.
        const rlimit full{16, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit is lifted before the signal gets its handler back; in the other order, a write
        // in between could end the process.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    // The limit and the handler that the process had before, kept for the destructor to put back.
    rlimit _limit{};
    void (*_handler)(int);
};

TEST_F(SaveTest, AFailedWriteIsToldOnceARunAndEveryLaterWriteTriesAgain) {
    const std::string notice = "Your progress could not be saved";
    const int gold = M::ItemModule().GetGold();
    // A pause makes the game write its save. The frames after the resume give a notice time to
    // appear.
    const auto pauseAndLook = [&] {
        Do("pause");
        Do("resume");
        RunFrames(30);
        return Shows(notice);
    };

    {
        // Writes fail until the end of this block, also across the soft restart inside it.
        const FullDisk full;
        Do("item 10001 5");
        EXPECT_TRUE(pauseAndLook());
        // Long enough for the first notice to go away by itself; otherwise the next look could
        // find that one and not a second.
        RunSeconds(5);
        Do("item 10001 5");
        EXPECT_FALSE(pauseAndLook());

        // A soft restart is still the same run.
        VLaunchManager::instance()->ReStart(true);
        ASSERT_TRUE(RunUntil([this] { return CanTap("MFirstLoadingPanel/play"); }));
        // With the toast panel closed no notice could show, and the check below would prove
        // nothing.
        EXPECT_TRUE(IsOpen("MMsgPanel"));
        EXPECT_FALSE(pauseAndLook());
    }
    // Four failed writes are logged while the player was told once, so the later silence means
    // that the game kept trying and just did not repeat itself.
    EXPECT_EQ(logs().Count("存档写盘失败"), 4);

    // The disk takes writes again, so this pause stores everything that the failed ones could not.
    EXPECT_FALSE(pauseAndLook());
    Load();
    // Both gifts of 5 are there after a new launch, although each was made while nothing could be
    // written.
    EXPECT_EQ(M::ItemModule().GetGold(), gold + 10);

    // Each run tells it again, in the player's language, and the longest of the five fits too.
    V::GameConfig().ChangeLanguage(SystemLanguage::German);
    Load();
    {
        // Needed only around the pause; the notice is looked for afterwards, with the disk already
        // working.
        const FullDisk full;
        Do("pause");
        Do("resume");
    }
    RunFrames(30);
    EXPECT_TRUE(Shows("Dein Fortschritt"));
    ExpectTextsFit();
    Shot("save_not_written");
    logs().Take(LogLevel::Error);
}

TEST_F(SaveTest, NumbersBeyondWhatTheTablesAllowAreBroughtBackAndNamed) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // What a case reads when its record is gone, which is no value a mend gives.
    static constexpr int kNoRecord = 12345;
    // Rows are indexed by level, so the highest level is one less than their number.
    const int topLevel = V::SheetData<GradeSheetData>()->rowCount() - 1;
    // Stored business income is paid out in dollars at loading and may not exceed twice the best
    // income of any grade. The case for it therefore reads the dollars gained over the starting
    // amount.
    int mostIncome = 0;
    for (const GradeRowData& row : V::Rows<GradeRowData>()) mostIncome = std::max(mostIncome, row.income);
    const auto count = [](EItem item) { return M::ItemModule().GetItemNum(item); };
    // A save with one value out of range, the path that the warning has to name, and the number
    // that the game should then see.
    struct Case {
        std::string save;
        std::string field;
        std::function<int()> read;
        int expected;
    };
    // Limits are tried from both ends where there are two: the largest int as a level comes down
    // to the top one, while the smallest int and 0 come up to 1. -9223372036854775808 does not fit
    // an int at all and has to end at -8 like the smallest int, without wrapping on the way. A
    // broken counter goes to a value from which the game can go on, such as 0 sales or reward day
    // 1.
    const std::vector<Case> cases = {
        {fmt::format(R"({{"_itemDict":{{"_dataList":[{{"_key":90000,"_num":{}}}]}}}})", kMost),
         "_itemDict._dataList[0]._num", [&] { return count(EItem::LEVEL); }, topLevel},
        {fmt::format(R"({{"_itemDict":{{"_dataList":[{{"_key":90000,"_num":{}}}]}}}})", kLeast),
         "_itemDict._dataList[0]._num", [&] { return count(EItem::LEVEL); }, 1},
        {R"({"_itemDict":{"_dataList":[{"_key":90000,"_num":0}]}})", "_itemDict._dataList[0]._num",
         [&] { return count(EItem::LEVEL); }, 1},
        {R"({"_itemDict":{"_dataList":[{"_key":90003,"_num":-1}]}})", "_itemDict._dataList[0]._num",
         [&] { return count(EItem::GAMESTAGE); }, 1},
        {fmt::format(R"({{"_sevendayLogin":{}}})", kLeast), "_sevendayLogin",
         [] { return M::Archive().sevendayLogin(); }, -8},
        {R"({"_sevendayLogin":-9223372036854775808})", "_sevendayLogin", [] { return M::Archive().sevendayLogin(); },
         -8},
        {R"({"_fbLoginReward":-3})", "_fbLoginReward", [] { return M::Archive().fbLoginReward(); }, 1},
        {R"({"_mDailyRewardData":{"_lastGetReward":45,"_continuousCount":2}})", "_mDailyRewardData._lastGetReward",
         [] { return ToJson(M::Archive().DailyRewardData())["_lastGetReward"].AsInt(); }, 1},
        {R"({"_mDailyRewardData":{"_continuousCount":-2}})", "_mDailyRewardData._continuousCount",
         [] { return ToJson(M::Archive().DailyRewardData())["_continuousCount"].AsInt(); }, 0},
        {R"({"_sceneDict":{"_dataList":[{"_key":10001,"_heapOpenZooCount":-4}]}})",
         "_sceneDict._dataList[0]._heapOpenZooCount", [] { return MSceneData::Zoo()->heapOpenZooCount(); }, 0},
        {fmt::format(R"({{"_sceneDict":{{"_dataList":[{{"_key":10001,"_lastBussinessIncomings":{}}}]}}}})", kMost),
         "_sceneDict._dataList[0]._lastBussinessIncomings",
         [&] { return count(EItem::DOLLAR) - V::RowData<ItemRowData>(static_cast<int>(EItem::DOLLAR))->initNum; },
         2 * mostIncome},
        {R"({"_depositBoxData":{"DepositDolar":-1}})", "_depositBoxData.DepositDolar",
         [] { return M::Archive().GetDepositBoxDollar(); }, 0},
        {fmt::format(R"({{"_mBluePrintDatas":[{{"_id":1,"_speed":{}}}]}})", kLeast), "_mBluePrintDatas[0]._speed",
         [] {
             const auto& blueprints = M::Archive().BluePrintDatas();
             return blueprints.empty() ? kNoRecord : blueprints.front()->Speed();
         },
         1},
        {R"({"_mahjGameEvent":{"UpPropAble":4}})", "_mahjGameEvent.UpPropAble",
         [] { return M::Archive().mahjGameEvent().UpPropAble; }, 0},
        {R"({"_adVideoDataDict":{"_dataList":[{"_key":80001,"dailyCount":-5}]}})",
         "_adVideoDataDict._dataList[0].dailyCount",
         [] {
             const auto videos = M::Archive().adVideoDataDict().GetAllVideosDatas();
             return videos.empty() ? kNoRecord : videos.front()->dailyCount;
         },
         0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.save);
        LoadSave(each.save);
        EXPECT_EQ(each.read(), each.expected);
        // The space after the path makes it match whole: a longer path that merely begins the same
        // way does not count.
        EXPECT_THAT(logs().Take(LogLevel::Warning), testing::Contains(testing::StartsWith(each.field + " ")));
    }
}

TEST_F(SaveTest, ListsKeptByATablesRowsKeepOneRecordToEachRowThatTheTableHas) {
    SetCount(EItem::TICKET, 4711);
    Json save = Json::Parse(M::Archive().ToJsonText());
    // The argument carries only the row type, which a lambda cannot be given in angle brackets at
    // a plain call. At most three keys are taken.
    const auto firstKeys = []<class Row>(std::type_identity<Row>) {
        std::vector<int> keys;
        for (const Row& row : V::Rows<Row>() | std::views::take(3)) keys.push_back(row.key);
        return keys;
    };
    Json& zoo = *std::ranges::find_if(save.Find("_sceneDict")->Find("_dataList")->AsArray(),
                                      [](const Json& scene) { return scene["_key"].AsInt() == ESceneKey::zoo; });
    // The scene's index follows from its address in the list, because the warning names the scene
    // by index.
    const std::size_t zooIndex = &zoo - save.Find("_sceneDict")->Find("_dataList")->AsArray().data();
    // Emptied so that these lists hold just the entries added from `rows` below, which makes the
    // expected number in each warning exact.
    save.Set("_mDailyTaskSaveData",
             Json::Object{{"_todayTaskSave", Json::Array{}}, {"_lastTaskReward", Json::Array{}}});
    save.Set("_mahjongLevelRecord", Json::Object{{"_rowIdRecord", Json::Array{}}});
    Json::Array& groups = save.Find("_saleGroupArgsDict")->Find("_dataList")->AsArray();
    ASSERT_FALSE(groups.empty());
    groups.front().Set("waitingPopKey", Json::Array{});
    groups.front().Set("buyListKey", Json::Array{});

    // One list of the save, how to make an entry for it, and how many records may be left of it
    // after loading.
    struct List {
        std::string path;  ///< As a warning names it,
        std::string kind;  ///< with what a key names.
        // Points into `save`. A list inside another one has to be filled first, because the outer
        // list may move its elements as it grows.
        Json* entries;
        std::function<Json(int key)> entry;
        /// Of a list that the written save leaves empty: entries of these rows.
        std::vector<int> rows;
        // Asked after the launch, so it has to go through `M::Archive()` and not keep a record
        // from before.
        std::function<std::size_t()> kept;
        std::size_t most;
    };
    const auto row = []<class Row>(std::type_identity<Row>) { return fmt::format("row of the {} table", Row::kTable); };
    // For the collections that keep records by `_key` under `_dataList`. `records` is a function
    // for the same reason as `kept`: the archive that it reads does not exist yet.
    const auto keyed = [&]<class Row>(const char* name, std::type_identity<Row> table, auto records, std::size_t most) {
        return List{name,
                    row(table),
                    save.Find(name)->Find("_dataList"),
                    [](int key) {
                        return Json::Object{{"_key", key}};
                    },
                    {},
                    [=] { return records()->GetDatas().size(); },
                    most};
    };
    const auto number = [](int key) { return Json(key); };
    std::vector<List> lists = {
        // Before the scenes, whose second records copy it.
        {fmt::format("_sceneDict._dataList[{}]._areaDict", zooIndex),
         row(std::type_identity<AreaRowData>{}),
         zoo.Find("_areaDict")->Find("_dataList"),
         [](int key) {
             return Json::Object{{"_key", key}};
         },
         {},
         [] { return MSceneData::Zoo()->areaDict().GetDatas().size(); },
         V::Rows<AreaRowData>().size()},
        keyed(
            "_itemDict", std::type_identity<ItemRowData>{}, [] { return &M::Archive().itemDict(); },
            V::Rows<ItemRowData>().size()),
        keyed(
            "_guideDict", std::type_identity<GuideRowData>{}, [] { return &M::Archive().guideDict(); },
            V::Rows<GuideRowData>().size()),
        keyed(
            "_openDict", std::type_identity<OpenRowData>{}, [] { return &M::Archive().openDict(); },
            V::Rows<OpenRowData>().size()),
        keyed(
            "_achievementDict", std::type_identity<AchievementRowData>{},
            [] { return &M::Archive().achievementDict(); }, V::Rows<AchievementRowData>().size()),
        keyed(
            "_sceneDict", std::type_identity<SceneRowData>{}, [] { return &M::Archive().scenDict(); },
            V::Rows<SceneRowData>().size()),
        keyed(
            "_adVideoDataDict", std::type_identity<IncentiveRowData>{}, [] { return &M::Archive().adVideoDataDict(); },
            static_cast<std::size_t>(V::SheetData<IncentiveSheetData>("incentive_normal")->rowCount())),
        {"_mDailyTaskSaveData._todayTaskSave", row(std::type_identity<DailytaskRowData>{}),
         save.Find("_mDailyTaskSaveData")->Find("_todayTaskSave"),
         [](int key) {
             return Json::Object{{"rowKey", key}};
         },
         firstKeys(std::type_identity<DailytaskRowData>{}),
         [] { return M::Archive().DailyTaskSaveData().todayTaskSave().size(); }, V::Rows<DailytaskRowData>().size()},
        {"_mDailyTaskSaveData._lastTaskReward", row(std::type_identity<DailytaskRowData>{}),
         save.Find("_mDailyTaskSaveData")->Find("_lastTaskReward"), number,
         firstKeys(std::type_identity<DailytaskRowData>{}),
         [] { return ToJson(M::Archive().DailyTaskSaveData())["_lastTaskReward"].size(); },
         V::Rows<DailytaskRowData>().size()},
        {"_mahjongLevelRecord._rowIdRecord", row(std::type_identity<MahjlevelRowData>{}),
         save.Find("_mahjongLevelRecord")->Find("_rowIdRecord"), number,
         firstKeys(std::type_identity<MahjlevelRowData>{}),
         [] { return ToJson(M::Archive().mahjongLevelRecord())["_rowIdRecord"].size(); },
         V::Rows<MahjlevelRowData>().size()},
        {"_saleGroupArgsDict._dataList[0].waitingPopKey", row(std::type_identity<SalesRowData>{}),
         groups.front().Find("waitingPopKey"), number, firstKeys(std::type_identity<SalesRowData>{}),
         [] { return ToJson(M::Archive().saleGroupArgsDict())["_dataList"][std::size_t{0}]["waitingPopKey"].size(); },
         V::Rows<SalesRowData>().size()},
        {"_saleGroupArgsDict._dataList[0].buyListKey", row(std::type_identity<SalesRowData>{}),
         groups.front().Find("buyListKey"), number, firstKeys(std::type_identity<SalesRowData>{}),
         [] { return ToJson(M::Archive().saleGroupArgsDict())["_dataList"][std::size_t{0}]["buyListKey"].size(); },
         V::Rows<SalesRowData>().size()},
        // The groups and the slots are the game's own. After the lists inside a group, whose entries these copy.
        {"_saleGroupArgsDict",
         "sale group",
         save.Find("_saleGroupArgsDict")->Find("_dataList"),
         [](int key) {
             return Json::Object{{"groupId", key}};
         },
         {},
         [] { return ToJson(M::Archive().saleGroupArgsDict())["_dataList"].size(); },
         static_cast<std::size_t>(kLastSaleGroup)},
        {"_mBluePrintDatas",
         "design-house slot",
         save.Find("_mBluePrintDatas"),
         [](int key) {
             return Json::Object{{"_id", key}};
         },
         {},
         [] { return M::Archive().BluePrintDatas().size(); },
         static_cast<std::size_t>(kLastBluePrintID)},
    };
    // Many more than any mend of single values would bring, so a warning for each record would
    // flood the log; the lists are to be summed up in one line.
    constexpr int kUnknown = 1000;
    std::map<std::string, std::size_t> known;
    for (const List& list : lists) {
        // Keys that no row has, and a second entry of every row's.
        Json& entries = *list.entries;
        for (const int row : list.rows) entries.Push(list.entry(row));
        // Counted before the unknown entries go in. It is also the number of second entries,
        // because each known one is copied once.
        known[list.path] = entries.size();
        ASSERT_GT(known[list.path], 0u) << list.path;
        // Keys from 5,000,000 up are far from those of any row, group or slot.
        for (int i = 0; i < kUnknown; ++i) entries.Push(list.entry(5'000'000 + i));
        // The copy is made before it is pushed: growing the list may move its elements, and a
        // reference to one of them would be left behind. A list of 3 known entries ends at 3 +
        // 1000 + 3 = 1006.
        for (std::size_t i = 0; i < known[list.path]; ++i) entries.Push(Json(entries[i]));
    }
    LoadSave(save.Dump());

    EXPECT_EQ(Count(EItem::TICKET), 4711);
    // The item collection ends with one record for each row of the table: neither the copies nor
    // the unknown keys stayed, and no row is without its record.
    EXPECT_EQ(M::Archive().itemDict().GetDatas().size(), V::Rows<ItemRowData>().size());
    const std::vector<std::string> warnings = logs().Take(LogLevel::Warning);
    for (const List& list : lists) {
        // An upper bound and not an exact number, because a list may rightly hold records for only
        // some of the rows.
        EXPECT_LE(list.kept(), list.most) << list.path;
        // The space keeps out warnings about values inside the list, whose paths go on with a dot
        // or a bracket.
        const auto isOfList = [&](const std::string& line) { return line.starts_with(list.path + " "); };
        EXPECT_EQ(std::ranges::count_if(warnings, isOfList), 1) << list.path;
        // The number covers both kinds of dropped records. With 3 known entries, it is 1003: 1000
        // without a row and 3 second ones.
        EXPECT_THAT(warnings, testing::Contains(testing::StartsWith(
                                  fmt::format("{} holds {} records of no {} or of one that has a record already",
                                              list.path, kUnknown + known[list.path], list.kind))));
    }
}

TEST_F(SaveTest, ARecordDroppedAsTheSaveIsReadIsNeitherMendedNorWarnedOf) {
    // Each list holds a record of no key, then two of one key, all three with a value that its mend brings back.
    struct Case {
        std::string list;
        std::function<Json(int key)> entry;
        int key;
        std::string mended;  ///< The path of the one value that is brought back, with its index as read.
    };
    // Each entry carries a value that needs mending, such as a level of 0, a count of -5 or a time
    // in the year 2999. Were a dropped record mended too, it would give a warning of its own.
    const std::vector<Case> cases = {
        {"_itemDict",
         [](int key) {
             return Json::Object{{"_key", key}, {"_num", 0}};
         },
         90000, "_itemDict._dataList[1]._num"},
        {"_sceneDict",
         [](int key) {
             return Json::Object{{"_key", key}, {"_heapOpenZooCount", -4}};
         },
         ESceneKey::zoo, "_sceneDict._dataList[1]._heapOpenZooCount"},
        {"_adVideoDataDict",
         [](int key) {
             return Json::Object{{"_key", key}, {"dailyCount", -5}};
         },
         80001, "_adVideoDataDict._dataList[1].dailyCount"},
        {"_saleGroupArgsDict",
         [](int key) {
             return Json::Object{{"groupId", key}, {"lastPopTimeStr", "2999-01-01 00:00:00"}};
         },
         static_cast<int>(ESaleGroup::BeginnerPack), "_saleGroupArgsDict._dataList[1].lastPopTimeStr"},
        {"_mBluePrintDatas",
         [](int key) {
             return Json::Object{{"_id", key}, {"_speed", 9}};
         },
         static_cast<int>(MBluePrintID::One), "_mBluePrintDatas[1]._speed"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.list);
        // Index 0 has a key that nothing knows, index 1 is the record to keep, and index 2 repeats
        // its key. The kept one is still named by index 1, although it comes first once the others
        // are gone.
        const Json entries = Json::Array{each.entry(5'000'000), each.entry(each.key), each.entry(each.key)};
        LoadSave(SaveOfList(each.list, entries));

        std::vector<std::string> ofList;
        for (const std::string& line : logs().Take(LogLevel::Warning)) {
            // The path is followed by a dot for a collection, by a bracket for a bare list, and by
            // a space when the list itself is meant. All three are gathered so that no stray
            // warning escapes the count below.
            if (line.starts_with(each.list + ".") || line.starts_with(each.list + "[") ||
                line.starts_with(each.list + " ")) {
                ofList.push_back(line);
            }
        }
        // Exactly two lines: one for both dropped records together and one for the mended value. A
        // line about index 0 or 2 would be a third and fail here.
        EXPECT_THAT(ofList, testing::UnorderedElementsAre(testing::StartsWith(each.list + " holds 2 records of no "),
                                                          testing::StartsWith(each.mended + " ")));
    }
}

TEST_F(SaveTest, TheSaleGroupsAndTheDesignHouseSlotsKeptAreThoseUpToTheLastOfTheirEnum) {
    // A list whose records are known by an enum of the game and not by a table, with the first and
    // last value of that enum.
    struct Case {
        std::string list;
        const char* id;
        int first, last;
        std::function<std::vector<int>()> kept;
    };
    const std::vector<Case> cases = {
        {"_saleGroupArgsDict", "groupId", static_cast<int>(ESaleGroup::BeginnerPack), static_cast<int>(kLastSaleGroup),
         [] {
             const Json groups = ToJson(M::Archive().saleGroupArgsDict());
             std::vector<int> ids;
             for (const Json& group : groups["_dataList"].AsArray()) ids.push_back(group["groupId"].AsInt());
             return ids;
         }},
        {"_mBluePrintDatas", "_id", static_cast<int>(MBluePrintID::One), static_cast<int>(kLastBluePrintID),
         [] {
             std::vector<int> ids;
             for (const auto& slot : M::Archive().BluePrintDatas())
                 ids.push_back(static_cast<int>(slot->BluePrintID()));
             return ids;
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.list);
        // One record of each id from the one before the first to the one after the last.
        Json entries = Json::Array{};
        std::vector<int> known;
        // Two ids too many, one at either end, so a limit that is off by one in either direction
        // shows.
        for (int id = each.first - 1; id <= each.last + 1; ++id) {
            entries.Push(Json::Object{{each.id, id}});
            if (id >= each.first && id <= each.last) known.push_back(id);
        }
        LoadSave(SaveOfList(each.list, entries));

        // The ids are compared in order, so the kept records also have to stay in the order of the
        // save.
        EXPECT_EQ(each.kept(), known);
        // The two are the ids just outside the enum.
        EXPECT_THAT(logs().Take(LogLevel::Warning),
                    testing::Contains(testing::StartsWith(each.list + " holds 2 records of no ")));
    }
}

TEST_F(SaveTest, PiggyBankFillsToItsMaximumAndResets) {
    MArchive& save = M::Archive();
    // A box that was never started has the default time, which stands for no time at all.
    EXPECT_EQ(save.GetDepositBoxBeginTime(), DateTime());
    EXPECT_EQ(save.AddDepositBoxDollar(60, 100), 60);
    // A negative amount takes nothing out, and a maximum below the present 60 does not cut it down
    // to 10.
    EXPECT_EQ(save.AddDepositBoxDollar(-5, 10), 60);
    // 60 plus the largest int would overflow; the box just fills to 100.
    EXPECT_EQ(save.AddDepositBoxDollar(std::numeric_limits<int>::max(), 100), 100);

    save.SetDepositBoxBeginBuyTime(DateTime(2026, 5, 1, 12));
    EXPECT_EQ(save.GetDepositBoxBeginTime(), DateTime(2026, 5, 1, 12));
    save.RestDespositBoxData();
    EXPECT_EQ(save.GetDepositBoxDollar(), 0);
    // This is how the default time is written, so the reset reaches the stored record and not only
    // the amount.
    EXPECT_EQ(Do("save")["save"]["_depositBoxData"]["BeginTime"].AsString(), "0001-01-01 00:00:00");
}

}  // namespace
}  // namespace Menagerie
