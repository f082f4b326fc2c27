/*
 * Checks how item counts change, what those changes announce, and how levels and features follow
 * from them. `ModifyItemNum` is the centre: it stores the sum, raises `onItemChange`, turns
 * experience into levels, and leads the open module to unlock features when the game stage moves.
 * The loaded-game tests read the results back through `M::ItemModule()` and `M::OpenModule()`,
 * some after a new launch. The last two tests need no game and check plain conversions.
 */
#include "framework/tables/progression_tables.h"
#include "game/foundation/items/m_item_data.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/foundation/tools/m_extand.h"
#include "game/foundation/tools/m_tools.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMost = std::numeric_limits<int>::max();

class ItemsTest : public Testing::LoadedGameTest {
protected:
    using Change = std::tuple<EItem, int, int>;

    /// The events that the change raises.
    std::vector<Change> Modify(EItem item, int value, bool isInit = false) {
        std::vector<Change> changes;
        // The subscription belongs to this local owner and ends with the call; a handler that
        // outlived it would write to a vector that is gone.
        Owner listener;
        M::ItemModule().onItemChange.Subscribe(listener, [&](auto... change) { changes.emplace_back(change...); });
        M::ItemModule().ModifyItemNum(item, value, isInit);
        return changes;
    }

    static const std::vector<GradeRowData>& grades() { return V::SheetData<GradeSheetData>()->rows(); }
};

TEST_F(ItemsTest, OnlyARealChangeIsAnnounced) {
    // Three ways to raise nothing: an initial value, a change of zero, and item 7, which has no
    // row.
    EXPECT_THAT(Modify(EItem::TICKET, 5, true), IsEmpty());
    EXPECT_THAT(Modify(EItem::TICKET, 0), IsEmpty());
    EXPECT_THAT(Modify(EItem{7}, 3), IsEmpty());
    // A change carries the item, the old count and the new one: 5 - 8 gives -3, so counts may go
    // below zero.
    EXPECT_THAT(Modify(EItem::TICKET, -8), ElementsAre(Change{EItem::TICKET, 5, -3}));

    const int dollars = M::ItemModule().GetDollar();
    // A negative cost must not turn into a gift of 10 dollars.
    M::ItemModule().CostGoldForBuilding(EItem::DOLLAR, -10, EResourcePointKey::building_cost, 0);
    EXPECT_EQ(M::ItemModule().GetDollar(), dollars);
}

TEST_F(ItemsTest, SumsSaturateBothWays) {
    Modify(EItem::GOLD, kMost);
    // The sum no longer fits an int. It stops at the largest one and does not wrap to a negative
    // count.
    Modify(EItem::GOLD, kMost);
    EXPECT_EQ(M::ItemModule().GetGold(), kMost);

    Modify(EItem::TICKET, -kMost);
    // The first step goes from 0 to -`kMost`; the second would pass the smallest int, `-kMost -
    // 1`, and stops there.
    Modify(EItem::TICKET, -kMost);
    EXPECT_EQ(M::ItemModule().GetTicket(), -kMost - 1);
}

TEST_F(ItemsTest, ExperienceRaisesLevelsOneByOneUpToTheLast) {
    const int second = grades()[2].exps;
    EXPECT_THAT(Modify(EItem::CURRENT_EXP, 5), ElementsAre(Change{EItem::CURRENT_EXP, 0, 5}));
    // The total is 5 plus the needs of levels 1 and 2. Level 1's need is taken off first, leaving
    // `second + 5`, then level 2's, leaving 5. Both experience events carry the 5 held before the
    // whole change as their old count.
    EXPECT_THAT(Modify(EItem::CURRENT_EXP, grades()[1].exps + second),
                ElementsAre(Change{EItem::CURRENT_EXP, 5, second + 5}, Change{EItem::LEVEL, 1, 2},
                            Change{EItem::CURRENT_EXP, 5, 5}, Change{EItem::LEVEL, 2, 3}));

    Modify(EItem::CURRENT_EXP, 1'000'000);
    // Rows are indexed by level, so the last level is one less than their number.
    EXPECT_EQ(M::ItemModule().GetLevel(), std::ssize(grades()) - 1);
    // At the last level only the experience itself changes; no level event follows.
    EXPECT_EQ(Modify(EItem::CURRENT_EXP, 1'000'000).size(), 1u);
}

TEST_F(ItemsTest, ShownLevelCatchesUpAtLaunch) {
    // Set as an initial value, the level moves alone; the level shown to the player is brought up
    // to it by the next launch.
    Modify(EItem::LEVEL, 3, true);
    Load();
    EXPECT_EQ(M::ItemModule().GetItemNum(EItem::SHOW_LEVEL), 3);
}

TEST_F(ItemsTest, StagesUnlockFeaturesOnceAndInTableOrder) {
    std::vector<EFunction> opened;
    M::OpenModule().onFunctionChange2Open.Subscribe(*this, [&](EFunction feature, bool) { opened.push_back(feature); });

    Modify(EItem::GAMESTAGE, 2);
    // Going back and forth over the same stages must neither lock the features again nor announce
    // them twice.
    Modify(EItem::GAMESTAGE, -2);
    Modify(EItem::GAMESTAGE, 2);
    EXPECT_THAT(opened,
                ElementsAre(EFunction::GameInnerOptionUI, EFunction::FindCardPropBtn, EFunction::DailyTaskOpen));
    EXPECT_TRUE(M::OpenModule().HasFunction(EFunction::DailyTaskOpen));
    EXPECT_FALSE(M::OpenModule().HasFunction(EFunction::Business));
    // 10006 is a key that the table of features does not have.
    EXPECT_FALSE(M::OpenModule().HasFunction(EFunction{10006}));
}

TEST_F(ItemsTest, LaunchUnlocksWhatTheSaveHasEarnedAndDropsUnknownFeatures) {
    // The save reached stage 6 but records no feature of it as opened, so the launch has to work
    // that out. It also claims the unknown 10006, which is dropped.
    LoadSave(R"({"_itemDict": {"_dataList": [{"_key": 90003, "_num": 6}]},
                 "_openDict": {"_dataList": [{"_key": 10006, "_opened": true}]}})");
    EXPECT_TRUE(M::OpenModule().HasFunction(EFunction::Business));
    EXPECT_FALSE(M::OpenModule().HasFunction(EFunction::DesignHouse));
    EXPECT_FALSE(M::OpenModule().HasFunction(EFunction{10006}));
}

TEST_F(ItemsTest, ABuildingUnlocksAtItsLevelAndAShortRowNever) {
    const auto row = [](int key, EOpenCondition condition, std::vector<int> parameter) {
        OpenRowData made;
        made.key = key;
        made.condition = static_cast<int>(condition);
        made.parameter = std::move(parameter);
        return made;
    };
    Load([&] {
        // The table is replaced before the game starts. Row 1 wants building 77 at level 2, row 2
        // lacks the level and row 3 has no parameters, so neither of the latter can be met or may
        // be read past its end.
        Tables::Register(std::make_shared<OpenSheetData>(std::vector{row(1, EOpenCondition::BUILDING_AT_LEVEL, {77, 2}),
                                                                     row(2, EOpenCondition::BUILDING_AT_LEVEL, {77}),
                                                                     row(3, EOpenCondition::GAMESTAGE, {})}));
    });

    MOpenModule& unlocks = M::OpenModule();
    // First the right building one level short, then another building at the right level.
    unlocks.OnBuildingLevel(77, 1);
    unlocks.OnBuildingLevel(78, 2);
    EXPECT_FALSE(unlocks.HasFunction(EFunction{1}));
    unlocks.OnBuildingLevel(77, 2);
    EXPECT_TRUE(unlocks.HasFunction(EFunction{1}));
    EXPECT_FALSE(unlocks.HasFunction(EFunction{2}));
    EXPECT_FALSE(unlocks.HasFunction(EFunction{3}));
}

TEST(ItemLists, HoldOnlyWhatARowGrants) {
    Daily_rewardRowData row;
    row.FireCount = 1;
    row.TicketCount = 2;
    // Fields left at zero give no entry.
    EXPECT_THAT(MExtand::GetItemListFromDailyData(row),
                ElementsAre(MProductItem{EItem::FIREWORK_FUN, 1}, MProductItem{EItem::TICKET, 2}));
}

TEST(FormatMoney, GroupsThousands) {
    // The last case is the smallest int, whose positive counterpart does not fit an int, so the
    // sign cannot simply be flipped.
    for (const auto& [money, text] : {std::pair{0, "0"},
                                      {999, "999"},
                                      {-999, "-999"},
                                      {1000, "1,000"},
                                      {-1500, "-1,500"},
                                      {1234567, "1,234,567"},
                                      {-kMost - 1, "-2,147,483,648"}}) {
        EXPECT_EQ(MTools::FormatMoney(money), text);
    }
}

}  // namespace
}  // namespace Menagerie
