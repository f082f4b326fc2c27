/*
 * Checks layout drawings, in which layers stand side by side between bars and each letter is a
 * tile. Reading comes first, then the checks of shape, then those of dealing, so a drawing reports
 * only its earliest fault. The last test bakes layout files together with a table that refers to
 * them.
 */
#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "tests/support/test_paths.h"
#include "tools/bake/bake.h"
#include "tools/bake/layout/layout_checks.h"
#include "tools/bake/layout/layout_drawing.h"

namespace Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Returns an empty string when there is no fault. Only faults found while reading carry a line
// number.
std::string FaultOf(const std::string& drawing) {
    try {
        const Trelix::MahjlayoutRowData layout = ReadLayoutDrawing(drawing, "test.layout");
        if (const auto fault = FindShapeFault(layout)) return *fault;
        return FindDealFault(layout).value_or("");
    } catch (const ContentError& error) {
        return fmt::format("{}: {}", error.where().line, error.what());
    }
}

TEST(LayoutDrawing, IsCentredWithItsFirstLineAtTheTop) {
    const auto layout = ReadLayoutDrawing("# A note.\n|  b7 |     |\n|     |  k  |\n|T   s|     |\n", "test.layout");
    // Tiles are listed layer by layer, each from the top row down. The drawing is centred on (13,
    // 6), so columns 0, 2 and 4 become 11, 13 and 15, and the top row gets the highest y, 7. The
    // digit after a letter goes to signList.
    EXPECT_THAT(layout.XPosList, ElementsAre(13, 11, 15, 13));
    EXPECT_THAT(layout.YPosList, ElementsAre(7, 5, 5, 6));
    EXPECT_THAT(layout.ZPosList, ElementsAre(0, 0, 0, 1));
    EXPECT_THAT(layout.TypePosList, ElementsAre(2, 100, 3, 5));
    EXPECT_THAT(layout.signList, ElementsAre(7, 0, 0, 0));
}

TEST(LayoutChecks, EachFaultIsNamed) {
    EXPECT_EQ(FaultOf("|o1T T o1|  o2o2  |"), "");

    // Every case has to get through the earlier checks to reach its own. The wide one has 1 + 27 +
    // 1 = 29 columns, an odd number, so it is the limit of 27 that stops it.
    const std::pair<std::string, std::string> cases[] = {
        {"#\n|T T|o x|", "2: 'x' is no tile"},
        {"|T T|o o|\n|   |", "2: every line must"},
        {"|T T|o o", "1: a line of the drawing must"},
        {"|T  T|o  o|", "odd number of columns"},
        {"|T" + std::string(27, ' ') + "T|", "more than 27 columns"},
        {"|ToT|o o|", "overlaps"},
        {"|T o|o o|", "two targets"},
        {"|T T|o  |", "dealt face must be even"},
        {"|T T|s o|", "stones"},
        {"|T T|c c|", "as many keys"},
        {"|T T|*  |", "sunshines must be even"},
        {"|T T|f f|", "fog needs"},
        {"|T T|   |o o|", "layer is empty"},
        {"|T T o|o    |", "under another tile"},
        {"|T T |o1o |", "tag 1 must be even"},
        {"|T T |s1s1|", "tag 1 must be ordinary"},
        {"|T T |o1o1|o2o2|", "tag 1 must be free"},
        {"|T T|o o|o  |o  |", "only 0 of 200 deals"},
        {"|T T o1|o o1  |o     |", "deals with tags"},
    };
    for (const auto& [drawing, fault] : cases) EXPECT_THAT(FaultOf(drawing), HasSubstr(fault)) << drawing;
}

TEST(LayoutBaker, ChecksKeysAndTheBoardsThatNameThem) {
    const Testing::TempFolder folder;
    const auto write = [&](const std::string& file, const std::string& text) {
        ASSERT_TRUE(Platform::Files::Write(folder.path() + "/content/" + file, text));
    };
    write("layouts/10019_a.layout", "|T T |o1o1|");
    write("layouts/10020_b.layout", "|T T|o o|");
    write("layouts/10020_c.layout", "|T T|o o|");
    // Two files claim key 10020, and the last row names 10021, for which no file is written.
    write("tables/mahjlevel.csv", "key,layout,signcount,pairactive\n1,10019,1,0\n2,10020,1,0\n3,10021,1,0\n");

    EXPECT_THAT(BakePackage({{folder.path() + "/content"}, folder.path() + "/package", ""}).faults,
                testing::UnorderedElementsAre(HasSubstr("key 10020 is taken"), HasSubstr("more faces"),
                                              HasSubstr("there is not")));
}

}  // namespace
}  // namespace Bake
