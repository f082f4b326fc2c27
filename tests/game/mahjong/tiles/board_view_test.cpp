#include <set>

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
    std::vector<CardState> tiles;
    for (int z = 0; z < layers; ++z) {
        for (int x = firstX; x <= 2 * kCentreColumn - firstX; x += 2) {
            for (int y = firstY; y <= 2 * kCentreRow - firstY; y += 2) {
                const bool isTargetsPlace = z == 0 && y == 2 && (x == 8 || x == 18);
                if (!isTargetsPlace && x + y > 0) tiles.emplace_back(MCardPos{x, y, z}, ECardType::Normal);
            }
        }
    }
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
                for (const float side : {-1.f, 1.f}) {
                    const Vec2 corner = ScreenPointOf(*card, {side * kSizeX, kSizeY / 2, side * kSizeZ});
                    least = glm::min(least, corner);
                    most = glm::max(most, corner);
                }
            }
            EXPECT_GT(least.x, 0);
            EXPECT_GT(least.y, 30);
            EXPECT_LT(most.x, Screen::size().x - kBoosterColumn);
            EXPECT_LT(most.y, Screen::size().y - kTopBar);
            const Vec2 share = (most - least) / Screen::size();
            EXPECT_GT(std::max(share.x, share.y), 0.65f);
        }
    }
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
    for (const CardsignRowData& row : rows) {
        meshes.insert(row.key < kFirstTarget ? assets.GetNormalMahjongMesh(row.index) : assets.GetTargetMahjongMesh(row.index));
    }
    EXPECT_EQ(meshes.size(), rows.size());
    EXPECT_EQ(MGLogicAssetModule::GetAllSignList().size(), 42u);
    EXPECT_THROW(assets.GetTargetMahjongMesh(99), std::runtime_error);

    assets.RetrieveAllAsset();
    EXPECT_EQ(assets.GetNormalMahjongMesh(0), nullptr);
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
