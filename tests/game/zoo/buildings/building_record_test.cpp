/*
 * Checks the record that is kept for a building: where a new one stands, whether it starts as
 * owned, and how placing and taking back go through a data half and a display half. The first
 * tests rewrite one row of the table and then build a record from it, so the row has to be changed
 * before the record is made. The last test asks for levels and grades beyond the table.
 */
#include "framework/tables/common_tables.h"
#include "game/zoo/buildings/m_building_data.h"
#include "tests/game/zoo/scene/park_test.h"

namespace Testing {
namespace {

class BuildingRecordTest : public ParkTest {
protected:
    /// The shipped row, changed for this run only: the next launch reads the table again.
    static BuildingRowData& FlowerBedRow() {
        return const_cast<BuildingRowData&>(*V::RowData<BuildingRowData>(kFlowerBed));
    }
};

TEST_F(BuildingRecordTest, ANewRecordStandsOnTheGridOfItsFootprint) {
    const struct {
        Vec2 size;
        Vec3 defPos;
        bool moveAble;
        Vec3 expected;
    } cases[] = {
        {{3, 2}, {5.4f, 0, 7}, true, {5, 0, 8}},             // Half cells along x, whole ones along z: 3.5 goes to 4.
        {{1, 1}, {4.5f, 0.5f, -2.5f}, true, {4, 0.5f, -2}},  // Halfway goes to the even one, and y stays.
        {{2, 4}, {3, 0, 5}, true, {4, 0, 4}},
        {{3, 2}, {5.4f, 0, 7}, false, {5.4f, 0, 7}},
    };
    // A cell is 2 units wide. An odd side snaps to steps of 1 and an even side to steps of 2. For
    // {2, 4} at x = 3 and z = 5, that is 1.5 and 2.5 cells; both round to the even 2 and give 4. A
    // building that cannot be moved keeps its place from the table.
    for (const auto& [size, defPos, moveAble, expected] : cases) {
        BuildingRowData& row = FlowerBedRow();
        row.size = size;
        row.defPos = defPos;
        row.moveAble = moveAble;
        EXPECT_EQ(MBuildingData(kFlowerBed).latestPos(), expected) << size.x << " × " << size.y;
    }
}

TEST_F(BuildingRecordTest, OnlyABuildingGrantedForGoodStartsBoughtAndPlaced) {
    const struct {
        int firstLevel, area;
        bool takeBackAble;
        bool stands;
        int buildTimes;
    } cases[] = {
        {-1, 0, false, true, 1},
        {-1, kPandaArea, false, true, 0},  // Its area shows it being built.
        {-1, 0, true, false, 0},
        {2, 0, false, false, 0},
    };
    for (const auto& [firstLevel, area, takeBackAble, stands, buildTimes] : cases) {
        BuildingRowData& row = FlowerBedRow();
        row.levelCtls = {firstLevel};
        row.area = area;
        row.takeBackAble = takeBackAble;
        const MBuildingData record(kFlowerBed);
        // Four flags must agree: a record that is bought but not shown, or the reverse, would
        // start between two states.
        for (const bool flag : {record.dataBought(), record.uiBought(), record.dataPlacement(), record.uiPlacement()}) {
            EXPECT_EQ(flag, stands) << firstLevel << " " << area << " " << takeBackAble;
        }
        EXPECT_EQ(record.buildTimes(), buildTimes);
    }
}

TEST_F(BuildingRecordTest, EachPlacementIsCountedOnceAndATakeBackNeedsBothHalves) {
    MBuildingData bed(kFlowerBed);
    // Takes back both halves first, so that the bed is off the map whatever its row grants.
    bed.DataTakeBack();
    bed.UITakeBack();
    EXPECT_TRUE(bed.DataSet());
    // Setting the data again succeeds until the display has followed, and it must not add to the
    // count.
    EXPECT_TRUE(bed.DataSet()) << "not shown yet";
    bed.DataTakeBack();
    EXPECT_TRUE(bed.dataPlacement()) << "there is nothing on the map to take back";
    bed.UISet();
    EXPECT_EQ(bed.buildTimes(), 1);
    // Once both halves stand, a further set is refused, so moving a building does not count as
    // building it.
    EXPECT_FALSE(bed.DataSet()) << "it moves by its position alone";

    bed.UITakeBack();
    EXPECT_TRUE(bed.uiPlacement()) << "the data half comes first";
    bed.DataTakeBack();
    bed.UITakeBack();
    EXPECT_FALSE(bed.dataPlacement() || bed.uiPlacement());
    EXPECT_TRUE(bed.DataSet());
    bed.UISet();
    EXPECT_EQ(bed.buildTimes(), 2);
}

TEST_F(BuildingRecordTest, LookupsOutsideTheirRangeFallOnTheNearestEnd) {
    MBuildingData pandas(kPandas);
    EXPECT_EQ(pandas.ModelPath(-7), pandas.ModelPath(0));
    EXPECT_NE(pandas.ModelPath(-1), pandas.ModelPath(2));
    pandas.UIUpgrade();
    // The display half of an upgrade pays experience only after its data half.
    EXPECT_EQ(Count(EItem::CURRENT_EXP), 0) << "nothing was upgraded";

    const auto& grades = V::SheetData<GradeSheetData>()->rows();
    EXPECT_EQ(MIncomeTools::GetOpenZooIncome(0), grades.front().income);
    EXPECT_EQ(MIncomeTools::GetOpenZooIncome(1000), grades.back().income);
    // A negative number earns nothing and does not fall back on the first row.
    EXPECT_EQ(MIncomeTools::GetOpenZooIncome(-1), 0);
}

}  // namespace
}  // namespace Testing
