/*
 * Checks how each kind of tile looks and behaves: normal, face down, stone, cage and key, fog and
 * sunshine. A test lays out a few tiles, taps them through TileTest, runs the game up to a certain
 * moment and then inspects meshes, materials, layers, colours and rotation inside the tile's
 * instance. Tiles are named by their index in `cards`, which keeps the order of the layout, with
 * the two targets last. Since instances are pooled, some tests also look at what a tile leaves
 * behind on one.
 */
#include "game/foundation/constants/e_layer.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "platform/anim/timeline.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/mahjong/tiles/tile_test.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

using enum ECardType;
using testing::IsEmpty;

using TileKindsTest = TileTest;

bool LiesFaceUp(const ICard& card) {
    // The y of the up vector is the cosine of the tilt, so 0.999 allows about 2.6 degrees.
    return card.asyncGameObject()->up().y > 0.999f;
}

bool IsGrey(const Drawable& renderer) {
    // White is the untinted look, so any other colour counts as grey.
    return renderer.color() != kWhite;
}

// The cage stands between the two normal tiles. cards[2] has nothing on its outer side, yet it
// cannot be clicked until the cage is open.
const std::vector<CardState> kCagedPair = {
    {{12, 6, 0}, LongZi}, {{18, 8, 0}, Key}, {{10, 6, 0}, Normal, 1}, {{14, 6, 0}, Normal, 1}};
const std::vector<CardState> kFoggedPair = {
    {{8, 8, 0}, SunShine}, {{18, 8, 0}, SunShine}, {{12, 6, 0}, Fog}, {{14, 6, 0}, Fog}};
const std::vector<CardState> kStonePair = {{{10, 6, 0}, Stone}, {{16, 6, 0}, Stone}};

TEST_F(TileKindsTest, TheLookFollowsLocksAndSelection) {
    // cards[2] lies in column 12 between the pair in columns 10 and 14, so it is blocked and grey
    // until that pair has been matched.
    Play({{{10, 6, 0}, Normal, 1}, {{14, 6, 0}, Normal, 1}, {{12, 6, 0}, Normal, 2}, {{18, 8, 0}, Normal, 2}});
    const auto plain = RendererOf(*cards[0]).sharedMaterial();
    EXPECT_EQ(RendererOf(*cards[0]).mesh(), RendererOf(*cards[1]).mesh());
    EXPECT_NE(RendererOf(*cards[0]).mesh(), RendererOf(*cards[2]).mesh());
    EXPECT_TRUE(IsGrey(RendererOf(*cards[2])));
    EXPECT_EQ(cards.back()->cardSign(), level().GetMTargetCardMsg()->UV_ID);

    TapCard(*cards[3]);
    EXPECT_EQ(RendererOf(*cards[3]).sharedMaterial(),
              M::GLogicAssetModule().GetOutLineMat(EMahjongAsset::OUTLINE_NORMAL));
    EXPECT_EQ(PartOf(*cards[3], "rot/model").layer(), ELayer::MahjongEffect);

    // The first of these taps takes the choice away from cards[3], so the outline material and the
    // effect layer must both be undone.
    Match(0, 1);
    EXPECT_EQ(RendererOf(*cards[3]).sharedMaterial(), plain);
    EXPECT_EQ(PartOf(*cards[3], "rot/model").layer(), ELayer::MahjongCard);
    EXPECT_FALSE(IsGrey(RendererOf(*cards[2])));

    // They touch side by side, above the middle between them.
    RunSeconds(0.5);
    // The centres end one unit apart, which is one tile's width, on either side of x = -0.5 and at
    // height 2.
    EXPECT_LT(glm::distance(cards[0]->gameobject()->localPosition(), Vec3(-1, 2, 0)), 0.01f);
    EXPECT_LT(glm::distance(cards[1]->gameobject()->localPosition(), Vec3(0, 2, 0)), 0.01f);
    RunSeconds(1.7);
    EXPECT_TRUE(cards[0]->isDestroyed());
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(TileKindsTest, AShakeAlwaysEndsAtRestAndOnlyOneMoreIsQueued) {
    // With no tiles of its own the board still has the two targets, so cards[0] is a target.
    Play({});
    ICard& card = *cards[0];
    card.PlayAnimation(ECardAnim::Start);
    RunFrames(5);
    for (int tap = 0; tap < 4; ++tap) card.PlayAnimation(ECardAnim::Shake);

    // RunUntil() gives false if the condition never came true within its limit, so the last check
    // below means that the tile stayed at rest throughout, not just in one frame.
    const auto moves = [&] { return glm::length(card.asyncGameObject()->localPosition()) > 0.001f; };
    RunSeconds(0.4);
    EXPECT_TRUE(RunUntil(moves, 10));
    RunSeconds(0.35);
    EXPECT_FALSE(RunUntil(moves, 30));
}

TEST_F(TileKindsTest, AFaceDownTileShowsItsFaceWhileChosenAndOnceMatched) {
    Play({{{8, 6, 0}, Back, 1}, {{12, 6, 0}, Back, 1}, {{16, 6, 0}, Back, 2}, {{20, 6, 0}, Normal, 2}});
    EXPECT_FALSE(LiesFaceUp(*cards[2]));

    TapCard(*cards[2]);
    RunSeconds(0.4);
    EXPECT_TRUE(LiesFaceUp(*cards[2]));

    // Choosing a tile with another face drops cards[2], which turns back down, while the matched
    // pair stays face up.
    Match(0, 1);
    RunSeconds(0.4);
    EXPECT_FALSE(LiesFaceUp(*cards[2]));
    EXPECT_TRUE(LiesFaceUp(*cards[0]) && LiesFaceUp(*cards[1]));

    // Destroyed while it turns, it must leave its pooled instance alone.
    TapCard(*cards[2]);
    // Taken before Destroy(), because the node has to be watched afterwards without going through
    // the tile.
    const Ref<Node> instance = cards[2]->asyncGameObject();
    cards[2]->Destroy();
    RunSeconds(0.4);
    EXPECT_GT(instance->up().y, 0.999f);
}

TEST_F(TileKindsTest, StonesBurstIntoTheirFacesAndWithoutATimelineAtOnce) {
    Play(kStonePair);
    // Only the second stone loses its timeline, so one match shows both ways: cards[1] has its
    // face at once, and cards[0] gets there within the next half second.
    PartOf(*cards[1], "effect_rock").Get<Timeline>()->DestroyNow();
    const auto showsFace = [](const ICard& card) {
        return PartOf(card, "rot/model").activeSelf() && RendererOf(card).mesh() &&
               !PartOf(card, "rot/stone").activeSelf();
    };

    Match(0, 1);
    EXPECT_FALSE(showsFace(*cards[0]));
    EXPECT_TRUE(showsFace(*cards[1]));
    EXPECT_EQ(logs().Count("no timeline"), 1);

    RunSeconds(0.5);
    EXPECT_TRUE(showsFace(*cards[0]));
    // The stones have become normal tiles with the same face, so a second match takes them off the
    // board and only the two targets remain.
    Match(0, 1);
    EXPECT_EQ(board().GetRemainCardsCount(), 2);
}

TEST_F(TileKindsTest, AKeyOpensACageWhileTheLevelWaits) {
    Play(kCagedPair);
    // The key is tapped first here and the cage first in the next test, so both orders are
    // covered.
    Match(1, 0);
    RunSeconds(1.5);
    EXPECT_TRUE(level().isPause());
    EXPECT_FALSE(cards[2]->isCanClick());

    WaitUntilPlayable();
    EXPECT_TRUE(cards[0]->isDestroyed() && cards[1]->isDestroyed());
    EXPECT_FALSE(IsGrey(RendererOf(*cards[2])));
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(TileKindsTest, ACageWithoutItsClipStillOpens) {
    Play(kCagedPair);
    cards[0]->asyncGameObject()->Get<Animator>()->DestroyNow();
    Match(0, 1);
    WaitUntilPlayable();
    EXPECT_TRUE(cards[2]->isCanClick());
    EXPECT_EQ(logs().Count("no animator"), 1);
}

TEST_F(TileKindsTest, FogLiftsWhenTheSunshinesCollide) {
    Play(kFoggedPair);
    Match(0, 1);
    // The match alone does not lift the fog, which is still there right after the taps.
    EXPECT_EQ(cards[2]->cardType(), Fog);

    RunSeconds(1.5);
    EXPECT_TRUE(cards[0]->isDestroyed());
    EXPECT_FALSE(PartOf(*cards[2], "effect_ice/mahjong (1)").activeInHierarchy());
    EXPECT_FALSE(IsGrey(RendererOf(*cards[2])));
}

TEST_F(TileKindsTest, PooledInstancesComeBackAsNew) {
    Play({{{12, 6, 0}, LongZi},
          {{18, 8, 0}, Key},
          {{4, 6, 0}, Stone},
          {{22, 6, 0}, Stone},
          {{4, 10, 0}, SunShine},
          {{22, 10, 0}, SunShine},
          {{10, 10, 0}, Fog},
          {{14, 10, 0}, Fog}});
    Shot("tile_kinds");
    // This brings the instances into altered states before the restart: burst stones, spent
    // sunshines, a chosen fog tile and a cage that is just opening.
    Match(2, 3);
    Match(4, 5);
    RunSeconds(1);
    TapCard(*cards[6]);
    Match(0, 1);
    RunSeconds(1.6);  // Into the cage's clip.

    level().RestartGame();
    // `cards` still holds the tiles of the old board. The burst stone was never matched away, so
    // its destruction shows that the restart has cleared that board; the loop below therefore
    // reads the new tiles from board().
    ASSERT_TRUE(RunUntil([&] { return cards[2]->isDestroyed(); }));
    WaitUntilPlayable();
    for (const auto& card : board().cards()) {
        const bool isStone = card->cardType() == Stone;
        const MeshRenderer& body = RendererOf(*card, isStone ? "rot/stone" : "rot/model");
        SCOPED_TRACE(static_cast<int>(card->cardType()));
        EXPECT_TRUE(body.isActiveAndEnabled() && LiesFaceUp(*card));
        EXPECT_EQ(body.node().worldScale(), kOne);
        EXPECT_EQ(body.values().GetFloat("_WriteZ"), 0);
        EXPECT_EQ(body.sharedMaterial()->outlineWidth(), 0);
        // The tint has to agree with the lock: a tile is grey exactly when it cannot be clicked.
        EXPECT_EQ(IsGrey(body), !card->isCanClick());
        if (card->cardType() == Fog) {
            EXPECT_EQ(PartOf(*card, "effect_ice/mahjong (1)").Get<Drawable>()->color(), kWhite);
        }
        if (card->cardType() == LongZi) {
            EXPECT_TRUE(PartOf(*card, "rot/lock").activeInHierarchy() &&
                        PartOf(*card, "rot/shadow").activeInHierarchy());
            EXPECT_EQ(PartOf(*card, "rot/bars").localScale(), kOne);
        }
    }
    EXPECT_THAT(logs().errors(), IsEmpty());
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
