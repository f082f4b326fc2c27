/*
 * Checks the rules behind the guide without playing it: which steps are queued, in what order a
 * panel is offered them, and what completing one or loading a save does to the others. Most tests
 * change a count, a building or a row and then ask the guide module for the next step. Two more
 * check how a dialog's text is cut into characters and how its bubble gets a size.
 */
#include "framework/tables/common_tables.h"
#include "game/foundation/dialogs/dialog_page.h"
#include "tests/game/progression/guide/guide_test.h"

namespace Menagerie {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class GuideStepsTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Load();
    }

    // Gives 0 when no step is offered. Being offered does not take a step out of the queue, so
    // IsQueued can ask again and again.
    static int Offer(EPanelIndex panel, int key = 0) {
        const GuideStep step = M::GuideModule().PopNextGuideData(panel, key);
        return step ? step->key() : 0;
    }
    static bool IsQueued(int key) { return Offer(Step(key)->panelIndex(), key) == key; }
};

TEST_F(GuideStepsTest, AStepIsQueuedWhileAllItsConditionsHold) {
    SetCount(EItem::GAMESTAGE, 2);
    EXPECT_TRUE(IsQueued(10040));
    EXPECT_FALSE(IsQueued(10050)) << "no pandas yet";
    SetCount(EItem::GOLD, 39);
    // Conditions are watched both ways: a step already queued is withdrawn when the gold falls
    // short.
    EXPECT_FALSE(IsQueued(10040));

    Own(kPanda);
    Load();
    EXPECT_TRUE(IsQueued(10050));
    SetCount(EItem::GAMESTAGE, 3);
    EXPECT_FALSE(IsQueued(10050));
}

TEST_F(GuideStepsTest, StepsTakeTurnsUnlessUrgent) {
    constexpr EPanelIndex kPanel = EPanelIndex::MDeadPanel;
    const auto queue = [&](int key, int priority) {
        // All of them move to one panel, because only steps of the same panel compete.
        EditRow(key).EPanelIndex = static_cast<int>(kPanel);
        EditRow(key).priority = priority;
        M::GuideModule().InsertNormalPriorityTriggeredGuideData(Step(key));
    };
    // Braced initializers are evaluated from left to right, so the vector holds the offers in
    // their order.
    const auto offerThree = [&] { return std::vector{Offer(kPanel), Offer(kPanel), Offer(kPanel)}; };

    queue(10080, 5);
    queue(10081, 0);
    queue(10082, 10);
    queue(10082, 10);
    // Steps 10082 and 10080 alternate, and queuing 10082 twice gives it no extra turn. Step 10081,
    // at priority 0, comes only when asked for by key.
    EXPECT_THAT(offerThree(), ElementsAre(10082, 10080, 10082));
    EXPECT_EQ(Offer(kPanel, 10081), 10081);
    EXPECT_EQ(Offer(kPanel, 10083), 0);

    queue(10083, 10000);
    // At priority 10000 a step keeps its place after each offer and lets no other have a turn.
    EXPECT_THAT(offerThree(), ElementsAre(10083, 10083, 10083));

    M::GuideModule().RemoveTriggeredGuideData(*Step(10083));
    // Added this way the step goes behind the others in spite of its priority, until a sort puts
    // it first again.
    M::GuideModule().AddLowPriorityTriggeredGuideData(Step(10083));
    EXPECT_EQ(Offer(kPanel), 10080);
    M::GuideModule().SortTriggeredGuideData();
    EXPECT_EQ(Offer(kPanel), 10083);
}

TEST_F(GuideStepsTest, ABuildingReportedLockedTakesItsStepsBack) {
    Own(kPanda);
    SetCount(EItem::GAMESTAGE, 4);
    Load();
    MGuideTaskMgr& steps = M::GuideModule().guideTaskMgr();

    // A report about another building must leave the panda's step alone.
    steps.TC_OnTriggerBuildUnlock(EBuildingKey::Doors, false);
    EXPECT_TRUE(IsQueued(1003));
    steps.TC_OnTriggerBuildUnlock(kPanda, false);
    EXPECT_FALSE(IsQueued(1003));
    steps.TC_OnTriggerBuildUnlock(kPanda, true);
    EXPECT_TRUE(IsQueued(1003));
}

TEST(DialogDataTest, APageIsReadInWholeCharacters) {
    MDialogData speech{.pages = {{"Olé!"}}};
    // The é takes two bytes in UTF-8, so three characters are four bytes here. A cut after three
    // bytes would split it.
    EXPECT_EQ(speech.GetTxT(3).text, "Olé");
    EXPECT_TRUE(speech.GetTxT(3).isEndLine);
    EXPECT_FALSE(speech.IsContinue());
}

TEST_F(GuideStepsTest, APageTakesItsBubbleSizeFromTheFrontOfItsText) {
    struct Page {
        std::string text;
        Vec2 bubbleSize;
        std::string shown;
    };
    const Vec2 usual = DialogPage::kUsualSize;
    // A size is two numbers before the first tilde, and later tildes belong to the text. A front
    // that is no size is dropped and the usual size used, but an empty front leaves the text
    // whole.
    const Page pages[] = {
        {"300|200~Hello", {300, 200}, "Hello"},
        {"300|200~a~b", {300, 200}, "a~b"},
        {"Hello", usual, "Hello"},
        {"~Hello", usual, "~Hello"},
        {"300~Hello", usual, "Hello"},
        {"a|b~Hello", usual, "Hello"},
    };
    constexpr int kKey = 280001;
    auto& english = const_cast<std::string&>(*V::RowData<TextRowBase>(kKey)->textColumn("english"));
    for (const Page& page : pages) {
        english = page.text;
        const MDialogData dialog = MDialogComponent::FormatTEXT({kKey});
        ASSERT_EQ(dialog.pages.size(), 1u);
        EXPECT_EQ(dialog.pages[0].bubbleSize, page.bubbleSize) << page.text;
        EXPECT_EQ(dialog.pages[0].text, page.shown) << page.text;
    }
    // One error for each of the four pages that fall back to the usual size.
    EXPECT_THAT(logs().errors(), AllOf(SizeIs(4), Each(HasSubstr("找不到背景图片大小值，key = 280001"))));
}

TEST_F(GuideStepsTest, ACompletionArchivesAllWhoWaitForItAndCountsOnce) {
    M::GuideModule().FinishGuideData(*Step(1002));
    EXPECT_TRUE(Step(1001)->IsArchived());
    EXPECT_FALSE(M::GuideModule().HasGuideData(EPanelIndex::MFirstOpenState));

    M::GuideModule().FinishGuideData(*Step(1002));
    // The only error in the log, so the first completion was clean and the second was refused.
    EXPECT_THAT(logs().errors(), ElementsAre(HasSubstr("任务完成机制被多次触发了")));
}

TEST_F(GuideStepsTest, TheLaunchBringsASaveUpToTheTable) {
    LoadSave(R"({"_guideDict": {"_dataList": [
        {"_key": 7, "_isArchived": false}, {"_key": 8, "_isArchived": true},
        {"_key": 1003, "_isArchived": true}, {"_key": 10023, "_isArchived": true},
        {"_key": 10080, "_triggerValues": [true, true]}]}})");

    // A save keeps no step of a row that the table lacks, archived or not.
    EXPECT_FALSE(Step(7));
    EXPECT_FALSE(Step(8));
    EXPECT_THAT(logs().warnings(), Contains(StartsWith("_guideDict holds 2 records of no row")));
    EXPECT_TRUE(Step(1004)->IsArchived() && Step(1005)->IsArchived()) << "they hang on 1003";
    EXPECT_TRUE(Step(10020)->IsArchived()) << "it waits for 10023";
    // The save claims that both conditions hold. The launch does not believe it and resets them.
    EXPECT_FALSE(Step(10080)->IsTriggered());
    EXPECT_THAT(logs().warnings(), Contains(HasSubstr("重置这条引导的触发状态")));
}

TEST_F(GuideStepsTest, AGateThatIsBuiltAlreadyIsNotTaught) {
    RecordOf(EBuildingKey::Doors)->DataUpgrade();
    // The launch does the archiving, so the gate has to be built before it.
    Load();
    EXPECT_TRUE(Step(10050)->IsArchived());
}

}  // namespace
}  // namespace Menagerie
