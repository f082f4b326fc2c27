/*
 * Checks the tables from the sheet down to the single cell: looking up rows and sheets, records
 * saved by key, and the parsers that turn cell text into values. Sheets are encoded, decoded and
 * registered before use, so lookups work on what the decoder yields. Registration order matters
 * where several sheets could answer.
 */
#include <gmock/gmock.h>

#include "framework/tables/cell_parsers.h"
#include "framework/tables/common_tables.h"
#include "framework/tables/service_tables.h"
#include "framework/tables/sheet_format.h"
#include "framework/tables/v_data.h"
#include "framework/tables/zoo_tables.h"
#include "tests/support/platform_test.h"

namespace Trelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableTest : public Testing::PlatformTest {
protected:
    /// Loads and registers a sheet of rows that have nothing but these keys.
    template <class Row>
    std::shared_ptr<VSheet<Row>> Load(const std::vector<int>& keys, const std::string& name = "sheet") {
        std::vector<Row> rows(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) rows[i].key = keys[i];
        // The round trip through the format gives the sheet its real class, such as GradeSheetData
        // for grade rows, which the messages and lookups by type depend on.
        auto sheet =
            std::dynamic_pointer_cast<VSheet<Row>>(DecodeAsset(name + ".asset", SheetFormat::Encode(rows), {}));
        Tables::Register(sheet);
        return sheet;
    }
};

TEST_F(TableTest, TheFirstRowOfADuplicateKeyWinsAndIsReportedOnce) {
    const auto sheet = Load<GradeRowData>({5, 7, 5});

    // Of the rows 5, 7 and 5, the key finds the one at index 0. The row at index 2 stays in the
    // sheet and can be reached by its index alone.
    EXPECT_EQ(sheet->GetRowData(5), &sheet->rows()[0]);
    EXPECT_THAT(sheet->key2RowDataDict().keys(), ElementsAre(5, 7));
    EXPECT_EQ(sheet->GetRowByIndex(2), &sheet->rows()[2]);
    EXPECT_THAT(logs().errors(), ElementsAre("Trelix.GradeSheetData,数据表包含重复ID项目,ID 5"));
}

TEST_F(TableTest, EachLookUpHasItsOwnRuleForWarning) {
    const auto sheet = Load<GradeRowData>({5});
    const auto missAll = [&] {
        // All the lookups miss, so none of the chains stops early and each call gets its chance to
        // warn.
        EXPECT_FALSE(sheet->GetRowData(0) || sheet->GetRowData(6, true) || sheet->GetRowData(7));
        EXPECT_FALSE(sheet->GetRow(0) || sheet->GetRow(6, true));
        EXPECT_FALSE(sheet->GetRowByIndex(1) || sheet->GetRowByIndex(-1, true));
        return logs().Take(LogLevel::Warning);
    };

    const std::string prefix = "配置表Trelix.GradeSheetData ";
    // By default only GetRowData(7) warns. With logging on, GetRow(0) and GetRowByIndex(1) do so
    // too, while GetRowData(0) and the calls with a true flag stay silent both times.
    EXPECT_THAT(missAll(), ElementsAre(prefix + "无法找到配置行 7"));
    V::SetLogEnable(true);
    EXPECT_THAT(missAll(),
                ElementsAre(prefix + "无法找到配置行 7", prefix + "无法找到配置行 0", prefix + "找不到第 1 行"));
}

TEST_F(TableTest, RowsAreFoundByBaseClassAndSheetsByName) {
    // The derived class is registered first on purpose. If its sheet answered for NavableRowData,
    // key 2 would not be found, since it holds only key 1.
    Load<CarRowData>({1});
    Load<NavableRowData>({2});
    Load<AudioRowData>({3});
    const auto normal = Load<IncentiveRowData>({4}, "incentive_normal");
    const auto payer = Load<IncentiveRowData>({5}, "incentive_payer");

    EXPECT_TRUE(V::RowData<AudioRowBase>(3));
    EXPECT_TRUE(V::RowData<NavableRowData>(2)) << "a table of that very class comes before one derived from it";
    EXPECT_FALSE(V::RowData<EffectRowBase>(3));
    // Without a name the sheet registered first answers. Once that is gone, the next of its class
    // takes over.
    EXPECT_EQ(V::SheetData<IncentiveSheetData>(), normal.get());
    EXPECT_TRUE(V::RowData<IncentiveRowData>(5, "incentive_payer"));
    EXPECT_THAT(logs().errors(), IsEmpty());

    Tables::Unregister(*normal);
    EXPECT_EQ(V::SheetData<IncentiveSheetData>(), payer.get());
    EXPECT_FALSE(V::SheetData<IncentiveSheetData>("incentive_normal"));
    EXPECT_THAT(logs().errors(), ElementsAre("无法获取 Trelix.IncentiveSheetData 类型的数据表 incentive_normal"));
}

TEST(TextRowTest, AnswersAColumnByName) {
    TextRowData row;
    row.german = "Ja";
    EXPECT_EQ(*row.textColumn("german"), "Ja");
    EXPECT_EQ(row.textColumn("italian"), nullptr);
    // The key is a field of the row but not a text column, so it gives null just as an unknown
    // name does.
    EXPECT_EQ(row.textColumn("key"), nullptr);
}

struct Pet : VData<ItemRowData> {
    using VData::VData;
    int age = 0;

    void Fields(FieldVisitor& field) {
        // The base goes first, so "_key" stands before "age" in the saved text, which is compared
        // character by character below.
        VData::Fields(field);
        field("age", age);
    }
};

TEST_F(TableTest, SavedRecordsKeepTheirOrderAndAreToldApartByIdentity) {
    const std::string saved = R"({"_dataList":[{"_key":3,"age":1},{"_key":1,"age":2},{"_key":3,"age":3}]})";
    VDataDict<Pet> pets;
    EXPECT_FALSE(pets.HasData(3));
    FromJson(Json::Parse(saved), pets);
    EXPECT_EQ(ToJson(pets).Dump(), saved);
    // Three records but two keys: a key is listed once, at the place of its first record.
    EXPECT_THAT(pets.GetKeys(), ElementsAre(3, 1));

    const std::shared_ptr<Pet> first = pets.GetData(3);
    // Adding a record that is already held succeeds without storing it twice.
    EXPECT_TRUE(pets.AddData(first));
    EXPECT_EQ(pets.GetDatas().size(), 3u);
    // The copy has the same key and age but is another object, so nothing is deleted.
    EXPECT_FALSE(pets.DelData(std::make_shared<Pet>(*first)));
    EXPECT_FALSE(pets.AddData(nullptr));

    EXPECT_TRUE(pets.DelData(first));
    // With the first record gone, the second one of key 3 answers, whose age is 3.
    EXPECT_EQ(pets.GetData(3)->age, 3);
    for (const auto& pet : pets.GetDatas(3)) pets.DelData(pet);
    EXPECT_THAT(pets.GetKeys(), ElementsAre(1));

    EXPECT_EQ(first->row(), nullptr);
    const auto sheet = Load<ItemRowData>({3});
    EXPECT_EQ(first->row(), &sheet->rows()[0]) << "a missing row is asked for again";
}

TEST(CellParsersTest, ReadWhatTheyCanAndDefaultTheRest) {
    using namespace CellParsers;
    EXPECT_EQ(GetInt32("x"), 0);
    // 256 does not fit into a byte and gives 0; it is neither wrapped nor cut to 255.
    EXPECT_EQ(GetByte("256"), 0);
    EXPECT_FALSE(GetBoolean("") || GetBoolean("0"));
    // Only empty text and "0" are false here, so even the word "false" counts as true.
    EXPECT_TRUE(GetBoolean("false"));
    // The empty second part becomes 0 and the fourth part is ignored.
    EXPECT_EQ(GetVector3("1.5;;2;9", ";", ""), Vec3(1.5f, 0, 2));
    // Parts are limited to the range 0 to 1, so 2 becomes 1 and -1 becomes 0. Missing parts are 1.
    EXPECT_EQ(Get<Color>("2;-1", ";"), (Color{1, 0, 1, 1}));
    // 300 is limited to 255 and 7.9 loses its fraction. Missing parts are 255.
    EXPECT_EQ(Get<Color32>("300;7.9", ";"), Color32(255, 7, 255, 255));
    // Each character of ";|" separates by itself. The empty piece between the two bars is dropped,
    // and the space before b is kept.
    EXPECT_THAT(GetStringList("a; b||c", ";|", ""), ElementsAre("a", " b", "c"));
    EXPECT_THAT(GetVector2List("1,2;3", ";", ","), ElementsAre(Vec2(1, 2), Vec2(3, 0)));
    // An empty group is skipped, but a group that holds just a separator counts and gives an empty
    // list.
    EXPECT_THAT(GetIntListList("1,2;;3;,", ";", ","),
                ElementsAre(BaseIntList{{1, 2}}, BaseIntList{{3}}, BaseIntList{}));
}

}  // namespace
}  // namespace Trelix
