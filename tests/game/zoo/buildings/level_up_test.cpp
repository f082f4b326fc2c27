/*
 * Checks the panel that announces a new level: what it lists, how soon a tap closes it and what
 * follows. SHOW_LEVEL trails LEVEL while the panel is open and catches up when it closes, so the
 * tests raise LEVEL and then drive the panel by time and taps.
 */
#include "game/zoo/buildings/dialogs/m_level_up_panel.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "tests/game_support/builder_test.h"

namespace Menagerie {
namespace {

class LevelUpTest : public Testing::BuilderTest {
protected:
    static std::vector<std::string> ShownIcons() {
        std::vector<std::string> names;
        for (const Node* item : V::Panel<MLevelUpPanel>()->gameobject()->FindDeep("show_icon")->children()) {
            names.push_back(item->Find("icon")->Get<Image>()->sprite()->name());
        }
        return names;
    }

    static std::string IconOf(int key, int level) { return V::RowData<BuildingRowData>(key)->icons.at(level); }
};

TEST_F(LevelUpTest, ShowsEachUnlockOnceAndCatchesUpOnlyWhenClosed) {
    Own(kPanda);
    SetCount(EItem::LEVEL, 3);
    Wait("MLevelUpPanel");
    Tap("MLevelUpPanel/bg");
    RunSeconds(1);
    ASSERT_TRUE(IsOpen("MLevelUpPanel")) << "it cannot be skipped at once";
    EXPECT_EQ(Count(EItem::SHOW_LEVEL), 1);
    // ElementsAre fixes order and number, so an unlock listed twice fails. The panda is already
    // owned and appears with its icon for level 1, the others with icon 0.
    EXPECT_THAT(ShownIcons(), testing::ElementsAre(IconOf(kPanda, 1), IconOf(20002, 0), IconOf(kKiosk, 0),
                                                   IconOf(30002, 0), IconOf(40001, 0), IconOf(40002, 0)));

    RunSeconds(1.2);
    Shot("level_up");
    Tap("MLevelUpPanel/bg");
    RunSeconds(0.5);
    EXPECT_EQ(Count(EItem::SHOW_LEVEL), 3);
    EXPECT_THAT(ShownIcons(), testing::IsEmpty());
}

TEST_F(LevelUpTest, ClosingItOpensTheAreaThatTheLevelEarns) {
    SetPlayerLevel(3);
    SetCount(EItem::LEVEL, 4);
    RunSeconds(2.5);
    Tap("MLevelUpPanel/bg");

    ASSERT_TRUE(RunUntil([] { return zoo().sceneData().IsAreaShown(10002); }));
    Wait("MHomePanel");
}

}  // namespace
}  // namespace Menagerie
