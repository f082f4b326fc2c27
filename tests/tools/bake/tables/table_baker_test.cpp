#include <gmock/gmock.h>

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

const std::string kText = "key,english,french,german,portuguese,spanish\n100101,a,b,c,d,e\n";
const std::string kGrade = "key,exps,title,income\n";

class TableBakerTest : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) {
        ASSERT_TRUE(Files::Write(_folder.path() + "/content/" + file, text));
    }
    void Clear() { Files::Remove(_folder.path() + "/content"); }

    std::string package() const { return _folder.path() + "/package"; }
    std::vector<std::string> Bake() { return BakePackage({{_folder.path() + "/content"}, package()}).faults; }

private:
    Testing::TempFolder _folder;
};

TEST_F(TableBakerTest, RowsOfSeveralAreasReachTheGameTyped) {
    Write("tables/text.csv", "\xEF\xBB\xBF" + kText);
    Write("zoo/tables/text.csv",
          "key,english,french,german,portuguese,spanish\r\n# A comment, with \"quotes\r\n\r\n"
          "7,\"Say \"\"hi\"\", {0}\",a\\nb {0},{0},{0},{0}");
    Write("tables/fblogin.csv", "key,reward\n10001,\"10001,5;10002,60\"\n");
    Write("tables/grade.csv", kGrade);
    ASSERT_THAT(Bake(), IsEmpty());

    const Runtime runtime({.packageFolder = package()});
    const auto texts = Package::Load<TextSheetData>("config/assets/vbundles/xlsxassets/text.asset");
    ASSERT_EQ(texts->rowCount(), 2);
    EXPECT_EQ(texts->GetRowData(7)->english, "Say \"hi\", {0}");
    EXPECT_EQ(texts->GetRowData(7)->french, "a\nb {0}");
    const auto login = Package::Load<FbloginSheetData>("config/assets/vbundles/xlsxassets/fblogin.asset");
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
        {"fblogin.csv", login + "10002,\"1,2;3,4\"\n", "fblogin.csv", "needs a row with key 10001"},
        {"fblogin.csv", login + "10001,\"1,2;3\"\n", "fblogin.csv:2", "must have 2 values"},
        {"navable.csv", navable + "1,,1;2;3,,\n", "navable.csv:2", "does not suit the column speedRange"},
        {"navable.csv", navable + "1,resources/assets/vbundles/x.object,,,\n", "navable.csv:2", "is no asset"},
        {"workshop.csv", "key,bpType,unlockLevel,cost,time,building,shadowicon\n1,1,0,0,60,1,cat\n", "workshop.csv:2",
         "is no sprite"},
    };
    for (const auto& each : cases) {
        Clear();
        Write("tables/text.csv", kText);
        Write("tables/" + each.file, each.text);
        EXPECT_THAT(Bake(), ElementsAre(AllOf(HasSubstr(each.where), HasSubstr(each.reason)))) << each.text;
    }
}

}  // namespace
}  // namespace Bake
