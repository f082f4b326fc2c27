/*
 * Writes CSV tables into a temporary content folder, bakes them and looks either at the typed rows
 * loaded from the package or at the list of faults. Each test goes through Write and then Bake,
 * whose empty list means success. The helpers above the fixture produce tables that satisfy the
 * rules except where a test changes them, so that a single fault can be provoked at a time.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "framework/tables/common_tables.h"
#include "framework/tables/progression_tables.h"
#include "platform/core/runtime.h"
#include "platform/io/bundles/package.h"
#include "platform/io/files.h"
#include "tests/support/test_paths.h"
#include "tools/bake/bake.h"

namespace Bake {
namespace {

using namespace Trelix;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Row 100101 is the text that titles and names in the other tables refer to, so this table is
// written along with them.
const std::string kText = "key,english,french,german,portuguese,spanish\n100101,a,b,c,d,e\n";
const std::string kGrade = "key,exps,title,income\n";

/// Every feature by stage: the level's options at 1, the boosters at 2, their upgrade at 5, the daily tasks at 3.
std::string Open(const std::map<int, int>& changedStages = {}) {
    std::string text = "key,condition,parameter\n";
    for (int key = 10001; key <= 10018; ++key) {
        if (key == 10006) continue;
        const std::map<int, int> stages{{10001, 1}, {10003, 2}, {10004, 2}, {10005, 2},
                                        {10007, 2}, {10010, 5}, {10018, 3}};
        // A changed stage wins over the usual one, and a key found in neither map opens at stage
        // 4.
        const int stage = changedStages.contains(key) ? changedStages.at(key)
                          : stages.contains(key)      ? stages.at(key)
                                                      : 4;
        text += fmt::format("{},1,{}\n", key, stage);
    }
    return text;
}

/// The steps that the code knows, with one more step of that key at that stage.
std::string Guide(int key, int stage) {
    std::string text =
        "key,EPanelIndex,priority,nextID,contactID,triggerConditions,triggerParams,completeCondition,archiveCondition,"
        "archiveParam,mask,targetType,targetParams,side,personOffset,textOffset,textScale,content,angle,angleOffset,"
        "hopperID\n";
    // Seven cells are written out, and 14 commas add the empty rest of the 21 columns.
    const std::string rest(14, ',');
    for (int step = 1001; step <= 1007; ++step) text += fmt::format("{},,,,,1,1{}\n", step, rest);
    return text + fmt::format("{},,,,,4;1,20001;{}{}\n", key, stage, rest);
}

const std::string kSegments =
    "key,segment_name,priority,attribute_1,attribute_2,attribute_3,attribute_4,attribute_5,incentive_sheet,"
    "interstitial_key,sales_segment_key,level_sheet,daily_rewards_key\n";

class TableBakerTest : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) {
        // A failed assertion leaves only this function; the test itself goes on.
        ASSERT_TRUE(Files::Write(_folder.path() + "/content/" + file, text));
    }
    void Clear() { Files::Remove(_folder.path() + "/content"); }

    std::string package() const { return _folder.path() + "/package"; }
    std::vector<std::string> Bake() { return BakePackage({{_folder.path() + "/content"}, package()}).faults; }

private:
    Testing::TempFolder _folder;
};

TEST_F(TableBakerTest, RowsOfSeveralAreasReachTheGameTyped) {
    // The text begins with a UTF-8 byte order mark, which must not become part of the first
    // column's name.
    Write("tables/text.csv", "\xEF\xBB\xBF" + kText);
    // This second area has Windows line ends, a blank line and a comment with an unpaired quote,
    // which must not open a quoted cell. Its row joins that of the other area in one Text table.
    Write("zoo/tables/text.csv",
          "key,english,french,german,portuguese,spanish\r\n# A comment, with \"quotes\r\n\r\n"
          "7,\"Say \"\"hi\"\", {0}\",a\\nb {0},\\\\n{0},{0},{0}");
    Write("tables/fblogin.csv", "key,reward\n10001,\"10001,5;10002,60\"\n");
    Write("tables/grade.csv", kGrade);
    ASSERT_THAT(Bake(), IsEmpty());

    // The runtime reads from the folder that was just baked, so the rows below have been through
    // the whole way from CSV to asset.
    const Runtime runtime({.packageFolder = package()});
    const auto texts = Package::Load<TextSheetData>("config/assets/vbundles/xlsxassets/text.asset");
    ASSERT_EQ(texts->rowCount(), 2);
    EXPECT_EQ(texts->GetRowData(7)->english, "Say \"hi\", {0}");
    EXPECT_EQ(texts->GetRowData(7)->french, "a\nb {0}");
    // The cell holds two backslashes and an n. The pair becomes one backslash and the n stays a
    // letter, unlike the line break in the French cell.
    EXPECT_EQ(texts->GetRowData(7)->german, "\\n{0}");
    const auto login = Package::Load<FbloginSheetData>("config/assets/vbundles/xlsxassets/fblogin.asset");
    // Semicolons part the lists and commas the numbers within each.
    EXPECT_THAT(login->rows()[0].reward, ElementsAre(BaseIntList{{10001, 5}}, BaseIntList{{10002, 60}}));
}

TEST_F(TableBakerTest, EachFaultIsReportedAtItsLine) {
    const std::string login = "key,reward\n";
    const std::string navable = "key,modelPath,speedRange,angularSpeedRange,accRange\n";
    const struct {
        std::string file, text, where, reason;
    } cases[] = {
        {"grades.csv", kGrade, "grades.csv", "there is no table"},
        {"grade.csv", "key,exp,title,income\n", "grade.csv:1", "the columns must be key,exps,title,income"},
        {"grade.csv", kGrade + "1,5,100101\n", "grade.csv:2", "3 cells for 4 columns"},
        {"grade.csv", kGrade + "1,5x,100101,1\n", "grade.csv:2", "does not suit the column exps"},
        {"grade.csv", kGrade + "1,5,100101,1\n#\n1,5,100101,1\n", "grade.csv:4", "key 1 is taken"},
        {"grade.csv", kGrade + "1,5,\"100101,1\n", "grade.csv:2", "never closed"},
        {"grade.csv", kGrade + "1,0,100101,1\n", "grade.csv:2", "exps 0 is below 1"},
        {"grade.csv", kGrade + "1,5,42,1\n", "grade.csv:2", "title 42 is no row of Text"},
        {"text.csv", kText + "2,a,b,,d,e\n", "text.csv:3", "german \"\" is empty"},
        {"text.csv", kText + "2,{0},{0},{1},{0},{0}\n", "text.csv:3", "placeholders that differ"},
        {"text.csv", kText + "2,3|4~a,3|4~a,a,3|4~a,3|4~a\n", "text.csv:3", "width|height~"},
        {"text.csv", kText + "2,It’s,C’est,Probier’s,Ok,L'or\n", "text.csv:3",
         "spanish \"L'or\" has a straight apostrophe"},
        {"text.csv", kText + "2,a,\"b\n\\q\",c,d,e\n", "text.csv:4", "\\q is not an escape"},
        {"fblogin.csv", login + "10002,\"1,2;3,4\"\n", "fblogin.csv", "needs a row with key 10001"},
        {"fblogin.csv", login + "10001,\"1,2;3\"\n", "fblogin.csv:2", "must have 2 values"},
        {"navable.csv", navable + "1,,1;2;3,,\n", "navable.csv:2", "does not suit the column speedRange"},
        {"navable.csv", navable + "1,resources/assets/vbundles/x.object,,,\n", "navable.csv:2", "is no asset"},
        {"workshop.csv", "key,bpType,unlockLevel,cost,time,building,shadowicon\n1,1,0,0,60,1,cat\n", "workshop.csv:2",
         "is no sprite"},
        {"open.csv", Open({{10018, 4}}), "open.csv:18", "parameter 4 must be 3"},
        {"open.csv", Open({{10001, 3}}), "open.csv", "10001 must open no later than any other feature"},
        {"open.csv", Open({{10010, 2}}), "open.csv", "10010 must open after the boosters"},
        {"guide.csv", Guide(2000, 1), "guide.csv:9", "key 2000 is below 10000"},
        {"segment_config.csv", kSegments + "1001,a,1,1,,,,,,,,,\n", "segment_config.csv", "needs a catch-all segment"},
        {"segment_config.csv", kSegments + "1001,a,1,,,,,,,,,,\n1002,b,2,1,,,,,,,,,\n", "segment_config.csv",
         "needs a catch-all segment"},
    };
    for (const auto& each : cases) {
        // Tables of the case before would add faults of their own.
        Clear();
        Write("tables/text.csv", kText);
        // For the cases of text.csv this takes the place of the table written just above.
        Write("tables/" + each.file, each.text);
        // The list must have exactly one entry, so a fault may not bring others in its wake.
        EXPECT_THAT(Bake(), ElementsAre(AllOf(HasSubstr(each.where), HasSubstr(each.reason)))) << each.text;
    }
}

TEST_F(TableBakerTest, AnOverlapNamesBothBuildings) {
    const std::string columns =
        "key,type,name,scenID,defPos,size,resDir,modelFiles,showFiles,hideFiles,upGradeCount,levelCtls,area,count,"
        "takeBackAble,moveAble,showWithoutStock,icons,itemInfo,incomings\n";
    const auto row = [](int key, const char* place) {
        return fmt::format("{},0,100101,1,{},2;2,,,,,0,0,0,1,0,0,1,,\"0,0\",\n", key, place);
    };
    Write("tables/text.csv", kText);
    Write("tables/building.csv", columns + row(20001, "0;0;0") + row(20002, "10;0;10") + row(20003, "10;0;12"));
    std::vector<std::string> overlaps = Bake();
    // The bake may find other faults in these bare rows; this test is about the overlaps alone.
    std::erase_if(overlaps, [](const std::string& fault) { return fault.find("overlaps") == std::string::npos; });
    EXPECT_THAT(overlaps, ElementsAre(AllOf(HasSubstr("building.csv:4"),
                                            HasSubstr("row 20003 overlaps the default place of row 20002"))));
}

}  // namespace
}  // namespace Bake
