/*
 * Checks what the park's record keeps across clock changes, launches and damaged saves. Its
 * actions come in two halves: a Data call settles the matter in the record, and the matching UI
 * call shows it and hands out what is due. Many tests stop between the two, or edit the save's
 * text, and then load again to see what the launch completes, drops or brings back into range.
 * PassSeconds moves the clock, and the warnings in the log tell which field was corrected.
 */
#include "framework/tables/common_tables.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/save/m_archive.h"
#include "game/zoo/scene/m_area.h"
#include "tests/game/zoo/scene/park_test.h"

namespace Testing {
namespace {

class SceneRecordTest : public ParkTest {
protected:
    void PassSeconds(double seconds) {
        // The clock jumps in one step, and the frame after it lets the game take notice.
        Clock::Set(Clock::Now().AddSeconds(seconds));
        RunFrames();
    }

    /// Starts again on the present save with one piece of its text replaced.
    void ReloadWith(std::string_view piece, std::string_view replacement) {
        std::string save = M::Archive().ToJsonText();
        // Finds the first occurrence only. The assertion stops a piece that no longer matches the
        // save's format from passing as damage.
        const std::size_t at = save.find(piece);
        ASSERT_NE(at, std::string::npos);
        LoadSave(save.replace(at, piece.size(), replacement));
    }
};

TEST_F(SceneRecordTest, ANewParkHasItsFirstAreaAndItsGrantedBuildings) {
    EXPECT_TRUE(MAreaPopRateStrategy().CheckIsOk(kPandaArea));
    EXPECT_FALSE(MAreaPopRateStrategy().CheckIsOk(kElephantArea));
    EXPECT_FALSE(MAreaPopRateStrategy().CheckIsOk(1));
    EXPECT_THAT(record().buildingDict().GetKeys(),
                testing::ElementsAre(EBuildingKey::Pond, EBuildingKey::Doors, EBuildingKey::DesignHouse));

    const Json park = Do("park");
    EXPECT_TRUE(park["phase"].isNull());
    EXPECT_EQ(park["buildings"].size(), 3u);
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

TEST_F(SceneRecordTest, ThePhaseFollowsTheClock) {
    ASSERT_TRUE(record().DataBusiness(false));
    record().UIBusiness();

    // Goes through the cycle in half phases: the first half lands at progress 0.5, the second at
    // the start of the next phase. Another opening is refused in the middle of each one.
    for (const BusinessRowData& phase : V::SheetData<BusinessSheetData>()->rows()) {
        PassSeconds(phase.seconds / 2);
        EXPECT_EQ(record().currentBusinessRow(), &phase);
        EXPECT_NEAR(record().currentBusinessProgress(), 0.5f, 0.05f);
        EXPECT_FALSE(record().DataBusiness(false));
        PassSeconds(phase.seconds / 2);
    }
    // Three days are far beyond the cycle, yet the phase stays at Heap and the progress stops at 1
    // rather than growing.
    PassSeconds(3 * 86400);
    EXPECT_EQ(record().currentBusinessRow()->key, static_cast<int>(EBussessPhase::Heap));
    EXPECT_EQ(record().currentBusinessProgress(), 1);

    record().DoBussessAtPoint(EBussessPhase::Atten, 0.25f);
    RunFrames();
    EXPECT_EQ(record().currentBusinessRow()->key, static_cast<int>(EBussessPhase::Atten));
    EXPECT_NEAR(record().currentBusinessProgress(), 0.25f, 0.01f);
}

TEST_F(SceneRecordTest, AnUnpaidIncomeBlocksTheNextOpeningAndANegativeOneDoesNot) {
    // Passing true doubles the income from 200 to 400. UIBusiness is left out, so the sum stays
    // unpaid and blocks an opening even an hour later.
    ASSERT_TRUE(record().DataBusiness(true));
    EXPECT_EQ(record().lastBussinessIncomings(), 400);
    PassSeconds(3600);
    EXPECT_FALSE(record().DataBusiness(false));

    const int dollars = Count(EItem::DOLLAR);
    // A negative income must neither be taken from the player's dollars nor count as unpaid.
    ReloadWith(R"("_lastBussinessIncomings":400)", R"("_lastBussinessIncomings":-400)");
    EXPECT_EQ(Count(EItem::DOLLAR), dollars);
    EXPECT_TRUE(record().DataBusiness(false));
}

TEST_F(SceneRecordTest, DoublingAHugeIncomeSaturates) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Raises the income in the loaded rows themselves. Doubled, 2147483646 would be 4294967292,
    // which does not fit an int, so the result has to stop at 2147483647.
    for (const GradeRowData& row : V::Rows<GradeRowData>()) const_cast<GradeRowData&>(row).income = kMost - 1;
    ASSERT_TRUE(record().DataBusiness(true));
    EXPECT_EQ(record().lastBussinessIncomings(), kMost);
}

TEST_F(SceneRecordTest, EachHalfOfABuildingsLifePaysOnce) {
    SetCount(EItem::GOLD, 1000);
    MBuildingData& pandas = *record().CreatBuildingData(kPandas);
    EXPECT_EQ(record().CreatBuildingData(kPandas), nullptr);

    // The data half takes the gold, 1000 - 40 = 960, and the UI half gives the 20 experience. A
    // repeated DataBuy returns false and takes nothing.
    EXPECT_TRUE(pandas.DataBuy());
    EXPECT_FALSE(pandas.DataBuy());
    EXPECT_EQ(Count(EItem::GOLD), 960);
    EXPECT_EQ(Count(EItem::CURRENT_EXP), 0);
    pandas.UIBuy();
    EXPECT_EQ(Count(EItem::CURRENT_EXP), 20);

    EXPECT_TRUE(pandas.DataUpgrade());
    // The next upgrade has to wait until UIUpgrade has caught up with the last one, so the levels
    // never drift more than one step apart here.
    EXPECT_FALSE(pandas.DataUpgrade()) << "the first is not shown yet";
    EXPECT_THAT(pandas.ModelPath(), testing::EndsWith("panda_1.object"));
    pandas.UIUpgrade();
    EXPECT_TRUE(pandas.DataUpgrade());
    pandas.UIUpgrade();
    EXPECT_FALSE(pandas.DataUpgrade()) << "at the top";
    // The two upgrades cost 90 and 200, which leaves 670; the refused calls cost nothing.
    EXPECT_EQ(Count(EItem::GOLD), 960 - 90 - 200);
    // A level beyond the top gives the path of the top level instead of one without a model.
    EXPECT_EQ(pandas.ModelPath(99), pandas.ModelPath());
}

TEST_F(SceneRecordTest, TheLaunchFinishesWhatWasPaidForAndGivesNothingAway) {
    // Leaves four records at different stages: a bed paid for and placed but not shown, pandas
    // marked provisional, a pagoda only created, and key 4711 put in past CreatBuildingData.
    const auto bed = record().CreatBuildingData(kFlowerBed);
    bed->DataBuy();
    bed->DataSet();
    bed->SavePos({21, 0, 5});
    record().CreatBuildingData(kPandas)->MarkProvisional();
    record().CreatBuildingData(kPagoda);
    record().buildingDict().AddData(std::make_shared<MBuildingData>(4711));
    Load();

    ASSERT_TRUE(zoo().GetBuildingModel(kFlowerBed));
    EXPECT_EQ(zoo().GetBuildingModel(kFlowerBed)->position(), Vec3(21, 0, 5));
    EXPECT_EQ(Count(EItem::CURRENT_EXP), 15);
    EXPECT_FALSE(record().buildingDict().HasData(kPandas)) << "on sale again, rather than in stock";
    EXPECT_TRUE(record().buildingDict().HasData(kPagoda));
    EXPECT_FALSE(zoo().GetBuildingModel(kPagoda));
    EXPECT_FALSE(record().buildingDict().HasData(4711));

    // The first launch has settled the bed's UI half, so a second one must not give the 15
    // experience again.
    Load();
    EXPECT_EQ(Count(EItem::CURRENT_EXP), 15);
}

TEST_F(SceneRecordTest, LevelsOutOfRangeInADamagedSaveAreBroughtBack) {
    const auto bed = record().CreatBuildingData(kFlowerBed);
    bed->DataBuy();
    bed->DataSet();
    Load();
    // Only the first pair of levels in the text is replaced, and it may belong to any building, so
    // the loop below checks them all.
    ReloadWith(R"("_dataLevel":0,"_uiLevel":0)", R"("_dataLevel":2147483647,"_uiLevel":-7)");

    for (const auto& building : record().buildingDict().GetDatas()) {
        EXPECT_GE(building->uiLevel(), 0) << building->key();
        EXPECT_LE(building->uiLevel(), building->dataLevel()) << building->key();
        EXPECT_LE(building->dataLevel(), building->row()->upGradeCount) << building->key();
    }
    // Leaves out the list indexes, which depend on the order in the save. The leading "]." in the
    // field ties the match to a building's own entry.
    const auto warned = [&](const std::string& field) {
        return testing::Contains(testing::AllOf(testing::StartsWith("_sceneDict._dataList["),
                                                testing::HasSubstr("]._buildingDict._dataList["),
                                                testing::HasSubstr(field + " lies outside")));
    };
    EXPECT_THAT(logs().warnings(), warned("]._dataLevel 2147483647"));
    EXPECT_THAT(logs().warnings(), warned("]._uiLevel -7"));
}

TEST_F(SceneRecordTest, ADamagedSaveKeepsNoMoreOfABuildingThanItsRowAllows) {
    const int most = V::RowData<BuildingRowData>(kFlowerBed)->count;
    const auto bed = record().CreatBuildingData(kFlowerBed);
    bed->DataBuy();
    bed->DataSet();
    bed->SavePos({21, 0, 5});
    Load();
    Json save = Json::Parse(M::Archive().ToJsonText());
    for (Json& scene : save.Find("_sceneDict")->Find("_dataList")->AsArray()) {
        Json& buildings = *scene.Find("_buildingDict")->Find("_dataList");
        // Loops over a copy of the list, because Push adds to the original while the loop is
        // running.
        for (const Json& building : Json::Array(buildings.AsArray())) {
            if (building.Find("_key")->AsInt() != kFlowerBed) continue;
            for (int copy = 0; copy < 20000; ++copy) buildings.Push(building);
        }
    }
    LoadSave(save.Dump());

    // Of the 20001 beds in the save only as many as the row allows survive, and the model still
    // stands at the saved position.
    EXPECT_EQ(std::ssize(record().buildingDict().GetDatas(kFlowerBed)), most);
    EXPECT_THAT(logs().Take(LogLevel::Warning),
                testing::Contains(testing::AllOf(testing::HasSubstr("_buildingDict"), testing::HasSubstr("40001"))));
    ASSERT_TRUE(zoo().GetBuildingModel(kFlowerBed));
    EXPECT_EQ(zoo().GetBuildingModel(kFlowerBed)->position(), Vec3(21, 0, 5));
}

TEST_F(SceneRecordTest, ACycleOutOfRangeInADamagedSaveIsBroughtBackAndOpensAgain) {
    constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();
    int mostVisitors = 0;
    for (const AreaRowData& area : V::Rows<AreaRowData>()) mostVisitors += area.volume;
    // Each tuple joins a visitor limit that is out of range with a pair of ticks: both at the
    // latest, a start of -1, and a start after its end.
    for (const auto& [limit, start, end] : {std::tuple{-1, kLatest, kLatest},
                                            {std::numeric_limits<int>::max(), std::int64_t{-1}, kLatest},
                                            {std::numeric_limits<int>::min(), kLatest, std::int64_t{0}}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", limit, start, end));
        Json save = Json::Parse(M::Archive().ToJsonText());
        for (Json& scene : save.Find("_sceneDict")->Find("_dataList")->AsArray()) {
            scene.Set("_preTouristLimit", limit);
            scene.Set("_lastBussinessTicks", start);
            scene.Set("_nextBussinessTicks", end);
        }
        LoadSave(save.Dump());

        EXPECT_GE(record().preTouristLimit(), 0);
        // The upper bound is the volume of all the areas together, summed from the table above.
        EXPECT_LE(record().preTouristLimit(), mostVisitors);
        EXPECT_LE(record().lastBussinessDT(), record().nextBussinessDT());
        EXPECT_THAT(
            logs().Take(LogLevel::Warning),
            testing::Contains(testing::AllOf(testing::StartsWith("_sceneDict._dataList["),
                                             testing::HasSubstr(fmt::format("]._preTouristLimit {} ", limit)))));
        PassSeconds(3 * 86400);
        EXPECT_TRUE(record().DataBusiness(false)) << "the zoo opens again";
    }
}

TEST_F(SceneRecordTest, TheLaunchOpensTheAreasThatWereEarned) {
    // Level 8 is past the 4 that the elephants need and enough for area 10003, but not for 10004.
    SetCount(EItem::LEVEL, 8);
    Load();
    EXPECT_TRUE(zoo().GetArea(10003)->data().uiOpen());
    EXPECT_FALSE(zoo().GetArea(10004)->data().dataOpen());
    EXPECT_EQ(zoo().GetBuildingArea({-18, 0, 5}), zoo().GetArea(kElephantArea));
}

}  // namespace
}  // namespace Testing
