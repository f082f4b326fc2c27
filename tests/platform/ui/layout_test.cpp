/*
 * Checks rows, columns, grids and size fitters by the rectangles that they give their children.
 * Each test builds a small tree from JSON, then compares screen rectangles written as left,
 * bottom, width and height, with y pointing up. Building already leaves the tree laid out; later
 * changes show after Layout::Rebuild or a frame. The last test counts passes instead, to hold that
 * an unchanged tree costs no layout.
 */
#include "platform/ui/layout/layout.h"

#include "platform/ui/label.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/layout_element.h"
#include "tests/platform/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Platform;
using LayoutTest = UiTest;

TEST_F(LayoutTest, AFittedRowSkipsInactiveAndIgnoredChildren) {
    const Ref<Node> row = Build(R"({'name':'row', 'Rect':{'anchor':'bottom-left'},
        'Row':{'padding':[10,0,30,0], 'spacing':5, 'align':'top'}, 'SizeFitter':{'horizontal':true}, 'children':[
            {'name':'a', 'Rect':{'size':[50,20]}},
            {'name':'badge', 'Rect':{}, 'LayoutElement':{'ignore':true}},
            {'name':'b', 'Rect':{'size':[70,40], 'pivot':[0,0]}}]})");
    // The width is 10 + 50 + 5 + 70 + 30 = 165, with no room or spacing for the badge. The height
    // is not fitted and stays at the default of 100, so "a", aligned to the top, starts at 100 -
    // 20 = 80.
    EXPECT_EQ(Sides(ScreenRect("row")), Sides({0, 0, 165, 100}));
    EXPECT_EQ(Sides(ScreenRect("a")), Sides({10, 80, 50, 20}));
    EXPECT_EQ(Sides(ScreenRect("b")), Sides({65, 60, 70, 40}));

    row->Find("a")->SetActive(false);
    Layout::Rebuild(*row);
    // Without "a" its spacing goes too: 10 + 70 + 30 = 110. The pivot of "b" in its corner does
    // not shift it.
    EXPECT_EQ(Sides(ScreenRect("row")), Sides({0, 0, 110, 100}));
    EXPECT_EQ(Sides(ScreenRect("b")), Sides({10, 60, 70, 40}));
}

TEST_F(LayoutTest, AColumnGivesMinimumAndSpareLength) {
    Build(R"({'Rect':{'anchor':'bottom-left', 'size':[200,500]}, 'Column':{'stretch':true}, 'children':[
        {'name':'a', 'Rect':{}, 'LayoutElement':{'minHeight':120}},
        {'name':'b', 'Rect':{}, 'LayoutElement':{'flexible':1}}]})");
    // "a" takes its minimum of 120 at the top, and the flexible "b" gets the remaining 380 of 500.
    EXPECT_EQ(Sides(ScreenRect("b")), Sides({0, 0, 200, 380}));

    Find<LayoutElement>("a")->SetMinHeight(0);
    RunFrames();
    // "a" now takes nothing, so the size of its own rect does not count as a wish.
    EXPECT_EQ(Sides(ScreenRect("b")), Sides({0, 0, 200, 500}));
}

TEST_F(LayoutTest, ANewTextReachesTheOutermostFitterInOneFrame) {
    Build(R"({'name':'outer', 'Rect':{'size':[300,0]}, 'Column':{'stretch':true}, 'SizeFitter':{'vertical':true},
        'children':[{'Rect':{}, 'Column':{'stretch':true, 'padding':10}, 'SizeFitter':{'vertical':true},
            'children':[{'name':'text', 'Label':{'text':'Short', 'lineSpacing':1}, 'SizeFitter':{'vertical':true}}]}]})");
    // One line of 40 and the inner padding of 10 above and below. Two lines later make 80 + 20 =
    // 100.
    EXPECT_EQ(ScreenRect("outer").height, 60);

    Find<Label>("text")->SetText("This one takes two lines");
    // Widths have to be settled before heights, as the number of lines depends on the width, and
    // the heights must then pass from the text through both fitters in the same pass.
    RunFrames();
    EXPECT_EQ(ScreenRect("outer").height, 100);
}

TEST_F(LayoutTest, AGridFillsRowsOrColumns) {
    // Cells step by 60 across and 50 down. Three columns put the third cell at 2 * 60 = 120, even
    // past the grid's width of 110. Two rows fill downwards, so it opens the second column at 60.
    // With 0 columns as many are used as fit, here 50 + 10 + 50 = 110, and it starts the second
    // row at 300 - 40 - 50 = 210.
    const std::pair<std::string, Rect> thirdCell[] = {
        {"'columns':3", {120, 260, 50, 40}},
        {"'rows':2", {60, 260, 50, 40}},
        {"'columns':0", {0, 210, 50, 40}},
    };
    for (const auto& [constraint, expected] : thirdCell) {
        const Ref<Node> grid = Build(R"({'Rect':{'anchor':'bottom-left', 'size':[110,300]},
            'children':[{'Rect':{}}, {'Rect':{}}, {'name':'third', 'Rect':{}}],
            'Grid':{'cell':[50,40], 'spacing':10, 'align':'top-left', )" +
                                     constraint + "}}");
        EXPECT_EQ(Sides(ScreenRect("third")), Sides(expected)) << constraint;
        // The next grid has a child of the same name, and the lookup by name must not find the old
        // one.
        grid->DestroyNow();
    }
}

TEST_F(LayoutTest, NothingIsLaidOutInAFrameWithoutChanges) {
    struct CountingFitter : ContentSizeFitter {
        // Counts instead of resizing, so the fitter itself causes no further change.
        void Fit(Axis) override { ++passes; }
        int passes = 0;
    };
    const auto fitter = Build("{'Row':{}, 'children':[{'name':'text', 'Label':{'text':'1'}}]}")->Add<CountingFitter>();
    RunFrames();
    // The first layout after building is due and is not counted.
    fitter->passes = 0;

    // Setting the text that is already there must not mark the layout as changed.
    Find<Label>("text")->SetText("1");
    RunFrames(10);
    EXPECT_EQ(fitter->passes, 0);
}

}  // namespace
}  // namespace Testing
