/*
 * Checks how the camera frames boards of different shapes, and the assets that the tiles draw on.
 * Layouts made by Block() are played through TileTest, and tiles are projected to screen points to
 * see that the board fills the view without reaching under the panel, also after the window has
 * changed its size. The other tests count the pooled tile instances, check the camera formulas
 * against each other, and follow the face meshes from loading to release.
 */
#include <set>

#include "framework/assets/v_bundle.h"
#include "framework/assets/v_load_module.h"
#include "game/mahjong/board/m_card_father.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "platform/host/screen.h"
#include "tests/game/mahjong/tiles/tile_test.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

// What the in-level panel takes of the screen.
constexpr float kTopBar = 130;
constexpr float kBoosterColumn = 210;

using BoardViewTest = TileTest;

/// A block of tiles that starts at that column and row, and is centred.
std::vector<CardState> Block(int firstX, int firstY, int layers) {
    // Columns and rows go up in steps of two, the width of a tile. Each upper bound mirrors the
    // start around the centre, which is what keeps the block centred.
    std::vector<CardState> tiles;
    for (int z = 0; z < layers; ++z) {
        for (int x = firstX; x <= 2 * kCentreColumn - firstX; x += 2) {
            for (int y = firstY; y <= 2 * kCentreRow - firstY; y += 2) {
                // Play() puts its two targets at (8, 2) and (18, 2) on the lowest layer, so the
                // block must leave those places free.
                const bool isTargetsPlace = z == 0 && y == 2 && (x == 8 || x == 18);
                if (!isTargetsPlace && x + y > 0) tiles.emplace_back(MCardPos{x, y, z}, ECardType::Normal);
            }
        }
    }
    // Tiles are matched in pairs, so a block with an odd number gives up the one added last.
    if (tiles.size() % 2 != 0) tiles.pop_back();
    return tiles;
}

TEST_F(BoardViewTest, BoardsOfEveryShapeFillTheViewAndKeepClearOfThePanel) {
    const std::vector<CardState> boards[] = {Block(8, 2, 1), Block(0, 0, 2), Block(8, 0, 3), Block(0, 2, 2)};
    for (const glm::ivec2 window : {glm::ivec2(1280, 800), glm::ivec2(1440, 720)}) {
        options.size = window;
        for (const auto& tiles : boards) {
            SCOPED_TRACE(fmt::format("{} tiles, {} x {}", tiles.size(), window.x, window.y));
            Load();
            Play(tiles);
            Shot(fmt::format("board_{}_{}", tiles.size(), window.x));

            Vec2 least = Screen::size(), most(0);
            for (const auto& card : cards) {
                // Two opposite corners of the tile's upper side stand for its outline.
                for (const float side : {-1.f, 1.f}) {
                    const Vec2 corner = ScreenPointOf(*card, {side * SizeX, SizeY / 2, side * SizeZ});
                    least = glm::min(least, corner);
                    most = glm::max(most, corner);
                }
            }
            EXPECT_GT(least.x, 0);
            EXPECT_GT(least.y, 30);
            EXPECT_LT(most.x, Screen::size().x - kBoosterColumn);
            EXPECT_LT(most.y, Screen::size().y - kTopBar);
            const Vec2 share = (most - least) / Screen::size();
            // A wide board is limited by the width and a tall one by the height, so only the
            // larger share has to be big.
            EXPECT_GT(std::max(share.x, share.y), 0.65f);
        }
    }
}

TEST_F(BoardViewTest, AResizedWindowFramesTheWholeLayoutAgain) {
    // The first tile of Block(0, 2, 1) lies in column 0, at the board's left edge, so this point
    // moves outwards when the board grows.
    const auto edgePoint = [this] { return ScreenPointOf(*cards.front(), kZero); };
    options.size = {1280, 800};
    Load();
    Play(Block(0, 2, 1));
    const Vec2 framedNarrow = edgePoint();

    Screen::SetWindowSize({1440, 720});
    RunSeconds(1);
    // This is an offset from the screen's centre, while framedNarrow is a plain screen point. The
    // comparison takes half of kNarrowest off the latter to make the two comparable, and asks for
    // 50 more to the left.
    const Vec2 framedWide = edgePoint() - Screen::size() / 2.f;
    EXPECT_LT(framedWide.x, framedNarrow.x - Screen::kNarrowest / 2 - 50) << "The board grows with the room";

    // Tiles that have left do not change the view.
    for (const auto& card : cards) {
        // This empties the right side only. The edge tile stays, and a view fitted to the
        // remaining tiles would put it elsewhere than at framedNarrow.
        if (card->cardPos().X > 20) board().RemoveMahjCard(*card);
    }
    Screen::SetWindowSize({1280, 800});
    RunSeconds(1);
    EXPECT_LT(glm::distance(edgePoint(), framedNarrow), 1);
}

TEST_F(BoardViewTest, TheTilesOfALargeBoardAreMadeAheadAndNoMoreOfThem) {
    const std::vector<CardState> tiles = Block(0, 0, 2);
    Play(tiles);
    EXPECT_FALSE(logs().Contains("确定要实例这么多个资源吗"));
    const auto pool = V::LoadModule().GetBundle(MahjongAssetDefine::CARD_PATH);
    // Play() adds the targets to its own copy of the list, so `tiles` still counts the normal
    // tiles alone. The pool must hold one instance for each of them, busy or idle.
    EXPECT_EQ(pool->idleInstanceCount() + pool->busyInstanceCount(), std::ssize(tiles));
}

TEST_F(BoardViewTest, TheCameraFormulasUndoEachOther) {
    Play(Block(8, 2, 1));
    const Camera& camera = *level().GetRenderCamera();
    // Half the height over the tangent of half the angle: 4 / tan(20°) is about 10.99.
    EXPECT_NEAR(GLTools::CauculateCameraDistanceByHeight(8, 40), 10.99f, 0.01f);
    // The inner call turns a width of 16 into a distance and the outer one turns it back. The next
    // check does the same with the angle of 40.
    EXPECT_NEAR(GLTools::CauculateCameraWidth(camera, GLTools::CauculateCameraDistanceByWidth(camera, 16, 40), 40), 16,
                0.01f);
    EXPECT_NEAR(GLTools::CauculateCameraFOV(camera, 9, 7, GLTools::CauculateCameraDistance(camera, 9, 7, 40)), 40,
                0.01f);
}

TEST_F(BoardViewTest, EveryFaceHasAMeshOfItsOwnWhileALevelIsLoaded) {
    MGLogicAssetModule& assets = M::GLogicAssetModule();
    std::optional<bool> isLoaded;
    assets.BeginLoad({*this, [&](bool result) { isLoaded = result; }});
    assets.BeginLoad({*this, [](bool) { ADD_FAILURE() << "A second request is ignored"; }});
    ASSERT_TRUE(RunUntil([&] { return isLoaded.has_value(); }));
    EXPECT_TRUE(*isLoaded);

    constexpr int kFirstTarget = 904;
    const auto& rows = V::SheetData<CardsignSheetData>()->rows();
    std::set<std::shared_ptr<Mesh>> meshes;
    // Rows with keys below 904 are looked up among the normal meshes, the rest among the target
    // ones. Two faces that shared a mesh would make the set smaller than the table.
    for (const CardsignRowData& row : rows) {
        meshes.insert(row.key < kFirstTarget ? assets.GetNormalMahjongMesh(row.index)
                                             : assets.GetTargetMahjongMesh(row.index));
    }
    EXPECT_EQ(meshes.size(), rows.size());
    EXPECT_EQ(MGLogicAssetModule::GetAllSignList().size(), 42u);
    EXPECT_THROW(assets.GetTargetMahjongMesh(99), std::runtime_error);

    // While loaded, an unknown index throws; after the release, the getter for normal faces
    // returns null instead.
    assets.RetrieveAllAsset();
    EXPECT_EQ(assets.GetNormalMahjongMesh(0), nullptr);
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
