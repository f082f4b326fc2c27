/*
 * Exercises the four boosters and the options list in real levels: how a use is paid for, when it
 * is refused or recommended, what the buttons show, and what an upgrade changes. A test sets the
 * stock and the dollars, enters a stage, taps buttons by name and then compares the stock with the
 * level's own count of uses and with the tiles on the board. Upgrades are stored in the archive
 * before the level is entered, as they take effect from its start.
 */
#include <set>

#include "framework/audio/v_audio_module.h"
#include "framework/tables/common_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/mahjong/ui/m_gaming_panel.h"
#include "platform/core/random.h"
#include "tests/game_support/level_test.h"
#include "tests/game_support/rule_model.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

using Testing::RuleModel;

// One board each, with every booster unlocked.
constexpr int kStoneStage = 17;
constexpr int kUpgradeStage = 22;
constexpr int kCageStage = 26;

// The apostrophe is the typographic one and has to match the text on the screen.
constexpr char kRefusal[] = "can’t help right now";

class BoostersTest : public Testing::LevelTest {
protected:
    static int Uses(EItem item) { return driver().levelAnalyData().GetItemCount(item); }

    /// Whether that part of a booster's button shows, such as "hint/video".
    static bool Marks(std::string_view path) {
        // Call this only while the gaming panel is open and with a path that exists, since the
        // results of the lookups are used unchecked.
        return V::Panel<MGamingPanel>()->gameobject()->FindDeep("propArea")->Find(path)->activeSelf();
    }

    /// How many kinds of obstacle are on the board.
    std::size_t ObstacleKinds() {
        std::set<int> kinds;
        for (const auto& tile : player().Look()) kinds.insert(tile.kind);
        // Plain tiles and targets hinder nothing, and keys and sunshines are there to remove
        // obstacles, so none of them counts. A board of plain tiles, targets and stones gives 1.
        for (const int kind : {RuleModel::kPlain, RuleModel::kTarget, RuleModel::kKey, RuleModel::kSunshine})
            kinds.erase(kind);
        return kinds.size();
    }

    void EnterUpgraded(int stage, EPropType type) {
        M::Archive().mahjGameEvent().SetUpPropAble(type);
        EnterLevel(stage);
    }
};

struct Booster {
    const char* name;
    EItem item;
    int price;
};

class EachBoosterTest : public BoostersTest, public testing::WithParamInterface<Booster> {
protected:
    /// In a fresh level, with that stock and those dollars.
    void Use(int stock, int dollars) {
        const auto [name, item, price] = GetParam();
        SetCount(EItem::DOLLAR, 1000);
        EnterLevel(kStoneStage);
        // The amounts under test are set once the level is open, so nothing that happens on
        // entering it can change them.
        SetCount(item, stock);
        SetCount(EItem::DOLLAR, dollars);
        const std::size_t tiles = player().Look().size();

        Tap(name);
        RunSeconds(1);
        player().WaitUntilPlayable();
        EXPECT_EQ(Uses(item), 1);
        // A firework takes three pairs, hence six tiles; the other boosters leave the number of
        // tiles as it was.
        EXPECT_EQ(player().Look().size(), item == EItem::FIREWORK_FUN ? tiles - 6 : tiles);
        // This stage has a single kind of obstacle, and only the clean removes it.
        EXPECT_EQ(ObstacleKinds(), item == EItem::CLEAN_FUN ? 0u : 1u);
    }
};

TEST_P(EachBoosterTest, ComesFromTheStockFirst) {
    // The dollars would pay for any of the boosters, so an untouched sum shows that the stock goes
    // first.
    Use(2, 1000);
    EXPECT_EQ(Count(GetParam().item), 1);
    EXPECT_EQ(Count(EItem::DOLLAR), 1000);
}

TEST_P(EachBoosterTest, IsBoughtByAPlayerWithDollarsToSpare) {
    // One dollar more than the price is the least that buys: a clean at 250 needs 251 and leaves
    // 1. The next test covers the exact price.
    Use(0, GetParam().price + 1);
    EXPECT_EQ(Count(GetParam().item), 0);
    EXPECT_EQ(Count(EItem::DOLLAR), 1);
}

TEST_P(EachBoosterTest, IsOtherwiseGivenForTheLevelsOneVideo) {
    SetCount(EItem::SHUFFLE_FUN, 0);
    // Having exactly the price is not enough to buy, so the booster is given for the video and the
    // dollars stay as they are.
    Use(0, GetParam().price);
    EXPECT_EQ(Count(GetParam().item), 0);
    EXPECT_EQ(Count(EItem::DOLLAR), GetParam().price);
    // The video is gone for the whole level, so the shuffle button no longer offers it, whichever
    // booster used it. For the hint, which leaves 100 dollars, the shuffle at 150 would otherwise
    // show the video mark, as it does with 120 dollars in the test below.
    EXPECT_FALSE(Marks("shuffle/video"));
    EXPECT_TRUE(Marks("shuffle/add"));
}

INSTANTIATE_TEST_SUITE_P(All, EachBoosterTest,
                         testing::Values(Booster{"hint", EItem::HINT_FUN, 100},
                                         Booster{"shuffle", EItem::SHUFFLE_FUN, 150},
                                         Booster{"firework", EItem::FIREWORK_FUN, 200},
                                         Booster{"clean", EItem::CLEAN_FUN, 250}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoostersTest, TheMarksFollowTheDollarsAndWhatHasNoPriceIsNotSold) {
    SetCount(EItem::HINT_FUN, 0);
    SetCount(EItem::SHUFFLE_FUN, 0);
    SetCount(EItem::FIREWORK_FUN, 0);
    // The price is cleared in the loaded table before the level is entered, so the panel finds the
    // item without one when it sets up its buttons.
    const_cast<ItemRowData*>(MItemModule::RowOf(EItem::FIREWORK_FUN))->price.clear();
    EnterLevel(9);
    EXPECT_FALSE(CanTap("clean")) << "it is still locked";
    EXPECT_TRUE(logs().Contains("Item 10005 has no price"));
    EXPECT_FALSE(Marks("firework/add"));
    EXPECT_TRUE(Marks("shuffle/add"));

    // 120 dollars lie between the hint's price of 100 and the shuffle's of 150, so the two buttons
    // now show different marks.
    SetCount(EItem::DOLLAR, 120);
    EXPECT_TRUE(Marks("shuffle/video"));
    EXPECT_TRUE(Marks("hint/add"));
    Tap("set");
    RunSeconds(0.5);
    Shot("marks");
}

TEST_F(BoostersTest, DuringAnyAnimationEachActsOrIsRefusedAndOnlyAnActIsPaid) {
    constexpr int kStock = 50;
    const std::vector<std::pair<std::string, EItem>> boosters{{"hint", EItem::HINT_FUN},
                                                              {"shuffle", EItem::SHUFFLE_FUN},
                                                              {"firework", EItem::FIREWORK_FUN},
                                                              {"clean", EItem::CLEAN_FUN}};
    for (const auto& [name, item] : boosters) SetCount(item, kStock);
    EnterLevel(81);

    // The fixed seed makes the run repeatable: the same boosters are tapped after the same numbers
    // of frames.
    RandomStream random(7);
    for (int turn = 0; turn < 60 && !IsOpen("MVictoryPanel"); ++turn) {
        if (player().IsPlayable()) player().MakeMove();
        if (const auto button = Drive::FindTappable(boosters[random.Range(0, 4)].first))
            session().Tap(button->rect.center());
        // A gap of random length lets the next tap fall into any stage of an animation, including
        // none at all.
        RunFrames(random.Range(0, 40));
    }
    // A refused tap must change neither number, so whatever is missing from the stock has to equal
    // the uses that the level counted.
    for (const auto& [name, item] : boosters) EXPECT_EQ(Count(item), kStock - Uses(item)) << name;
    player().WinLevel();
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

TEST_F(BoostersTest, OneHintStandsAtATime) {
    EnterLevel(2);
    Tap("hint");
    Tap("hint");
    RunSeconds(0.5);
    Shot("hint_refused");
    // The second tap is refused while the first hint still stands, so only one has been taken from
    // the stock of three.
    EXPECT_TRUE(Shows(kRefusal));
    EXPECT_EQ(Count(EItem::HINT_FUN), 2);

    // Moves may leave the hinted pair alone for a while, so the hint is tried after each one until
    // it is accepted again.
    for (int move = 0; move < 10 && Count(EItem::HINT_FUN) == 2; ++move) {
        player().MakeMove();
        Tap("hint");
    }
    EXPECT_EQ(Count(EItem::HINT_FUN), 1);
}

TEST_F(BoostersTest, InAStalemateTheHintIsRefusedAndTheShuffleRevives) {
    EnterLevel(9);
    PlayIntoStalemate();
    EXPECT_TRUE(Shows("Shuffle the tiles"));
    EXPECT_FALSE(Marks("shuffle/effect_choose"));
    // The highlight on the recommended booster comes with a delay: it is absent at first and has
    // to be there after 2.1 seconds.
    RunSeconds(2.1);
    Shot("stalemate");
    ExpectTextsFit();
    EXPECT_TRUE(Marks("shuffle/effect_choose"));

    Tap("hint");
    EXPECT_EQ(Count(EItem::HINT_FUN), 3);
    EXPECT_TRUE(IsOpen("MDeadGamePanel"));

    Tap("shuffle");
    player().WaitUntilPlayable();
    EXPECT_EQ(Count(EItem::SHUFFLE_FUN), 2);
    EXPECT_FALSE(IsOpen("MDeadGamePanel"));
    EXPECT_FALSE(Marks("shuffle/effect_choose"));

    // Revived before the highlight was due: it must not come after all.
    PlayIntoStalemate();
    Tap("shuffle");
    // This waits longer than the 2.1 seconds above, so a highlight that was still pending would
    // have appeared by now.
    RunSeconds(3);
    EXPECT_FALSE(Marks("shuffle/effect_choose"));
}

TEST_F(BoostersTest, WhenACageIsToBlameTheStalemateRecommendsTheClean) {
    EnterLevel(kCageStage);
    PlayIntoStalemate([](const CardList& cards) {
        const auto find = [&](auto isIt) -> ICard& {
            const auto card = std::ranges::find_if(cards, [&](const auto& each) { return isIt(*each); });
            // If nothing fits, the index equals the size and at() throws, instead of the end
            // iterator being dereferenced.
            return *cards.at(card - cards.begin());
        };
        ICard& key = find([](const ICard& card) { return card.cardType() == ECardType::Key; });
        ICard& caged = find([](const ICard& card) { return card.IsHadFactor(ECardType::LongZi); });
        ICard& loner = find([](const ICard& card) { return card.isCanClick() && card.cardSign() > 1000; });

        // Only the cage keeps these two apart, and its key is out of reach.
        MCardLayout& board = *driver().layoutManager()->currentLayout();
        // Given the same face, the free tile and the caged one would form a pair.
        loner.SetCardSign(caged.cardSign());
        // The first call lifts the layout's own lock from the caged tile, so that the cage is all
        // that holds it. The second puts a lock on the key, filed under the key's own position, so
        // that the cage cannot be opened in the normal way.
        board.ChangeCardClickState(caged, true, kLayoutLock, ECardType::None);
        board.ChangeCardClickState(key, false, key.positionKey(), ECardType::None);
    });
    RunSeconds(2.1);
    EXPECT_TRUE(Shows("Sweep the obstacles"));
    EXPECT_TRUE(Marks("clean/effect_choose"));

    Tap("clean");
    // The panel closes as soon as the booster is tapped; the obstacles get three more seconds to
    // go.
    EXPECT_FALSE(IsOpen("MDeadGamePanel"));
    RunSeconds(3);
    EXPECT_EQ(ObstacleKinds(), 0u);
    EXPECT_EQ(Count(EItem::CLEAN_FUN), 2);
}

TEST_F(BoostersTest, AnUpgradedFireworkIsUsedOnceForFreeAndStaysUpgraded) {
    EnterUpgraded(kUpgradeStage, EPropType::Firework);
    const std::size_t tiles = player().Look().size();
    // In the middle of the opening show the other boosters cannot be tapped.
    RunSeconds(1.4);
    Shot("super_show");
    EXPECT_FALSE(CanTap("hint"));
    RunSeconds(2.5);
    // The upgraded firework takes six pairs instead of three. The stock stays at three because
    // this first use is free.
    EXPECT_EQ(player().Look().size(), tiles - 12);
    EXPECT_EQ(Count(EItem::FIREWORK_FUN), 3);
    EXPECT_TRUE(Marks("firework/upgradeicon"));

    Tap("firework");
    RunSeconds(3);
    // The second use is just as strong, 24 tiles gone in all, but it is paid from the stock.
    EXPECT_EQ(player().Look().size(), tiles - 24);
    EXPECT_EQ(Count(EItem::FIREWORK_FUN), 2);

    driver().RestartGame();
    player().WaitUntilPlayable();
    // The upgrade does not outlast the restart, and the button is back to its plain icon.
    EXPECT_FALSE(driver().TryToGetUpPropType());
    EXPECT_TRUE(Marks("firework/icon"));
}

TEST_F(BoostersTest, AnUpgradedHintStandsFromTheStart) {
    EnterUpgraded(kUpgradeStage, EPropType::Find);
    // The free hint is already standing, so a tap is refused and the stock stays whole.
    Tap("hint");
    RunSeconds(0.5);
    Shot("super_hint");
    EXPECT_TRUE(Shows(kRefusal));
    EXPECT_EQ(Count(EItem::HINT_FUN), 3);
}

TEST_F(BoostersTest, AnUpgradedCleanWaitsForABoardWithTwoKindsOfObstacle) {
    SetCount(EItem::SHUFFLE_FUN, 20);
    EnterUpgraded(51, EPropType::Clean);
    RunSeconds(4);
    // Four seconds into the first board the free use must still be unspent.
    ASSERT_TRUE(driver().mahjongGameData().HasFreeSuperChance);

    const auto [first, second] = player().PlayUpToTargets();
    // Matching these last two tiles brings up a further board of the same stage, the one with two
    // kinds of obstacle, on which the free clean then goes off by itself.
    player().Tap(first);
    player().Tap(second);
    player().WaitUntilPlayable();
    EXPECT_EQ(ObstacleKinds(), 2u);
    RunSeconds(4);
    EXPECT_EQ(ObstacleKinds(), 0u);
    EXPECT_EQ(Count(EItem::CLEAN_FUN), 3);
    EXPECT_TRUE(CanTap("clean"));
}

TEST_F(BoostersTest, ATipComesAfterIdlingOrFruitlessTapsOnceAFewPairsAreMatched) {
    const auto isTipShown = [] {
        return Marks("hint/effect_choose") || Marks("firework/effect_choose") || Marks("clean/effect_choose");
    };
    SetCount(EItem::FIREWORK_FUN, 0);
    EnterLevel(6);
    // Idling alone is not enough: without any matched pairs no tip comes, even after 11 seconds.
    RunSeconds(11);
    EXPECT_FALSE(isTipShown());

    for (int pair = 0; pair < 3; ++pair) player().MakeMove();
    // After three pairs the tip is due between 9.5 and 10.5 seconds of idling.
    RunSeconds(9.5);
    EXPECT_FALSE(isTipShown());
    RunSeconds(1);
    Shot("tip");
    EXPECT_TRUE(isTipShown());

    const Testing::TestPlayer::Tile tile = player().FindPair().value().first;
    // Tapping one tile over and over matches nothing. The first tap takes the idle tip away, and
    // the fifth in a row brings a tip back.
    for (int tap = 1; tap <= 5; ++tap) {
        player().Tap(tile);
        EXPECT_EQ(isTipShown(), tap == 5) << tap;
    }
    player().MakeMove();
    EXPECT_FALSE(isTipShown());
}

using OptionsTest = Testing::LevelTest;

TEST_F(OptionsTest, TheFirstLevelCannotBeLeft) {
    EnterLevel(1);
    // The back key opens the quit panel in other levels, as the next test shows, but must do
    // nothing here.
    Do("key back");
    RunSeconds(1);
    EXPECT_FALSE(IsOpen("MQuiteGameTipsPanel"));
    EXPECT_FALSE(CanTap("set"));
    EXPECT_FALSE(CanTap("money"));
}

TEST_F(OptionsTest, TheListStaysOpenForItsSwitchesAndFoldsForAnyOtherPress) {
    EnterLevel(2);
    Tap("set");
    // The second switch can only be tapped if the first has left the list open.
    Tap("music");
    Tap("sound");
    EXPECT_EQ(V::AudioModule().music_volume(), 0);
    EXPECT_EQ(V::AudioModule().effect_volume(), 0);
    RunSeconds(0.5);
    Shot("options");

    // This point lies away from the list, so the press folds it. The back key then leads to the
    // quit panel.
    session().Tap({20, 400});
    RunSeconds(0.5);
    EXPECT_FALSE(CanTap("music"));
    Do("key back");
    Wait("MQuiteGameTipsPanel");
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
