/*
 * Takes one needed asset at a time out of a copy of the game package and starts a level. The game
 * must log the error, close the transition and return home instead of waiting forever.
 */
#include <filesystem>

#include "game/mahjong/level/mahjong_asset_define.h"
#include "tests/game_support/level_test.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

using namespace MahjongAssetDefine;

class MissingAssetsTest : public Testing::LevelTest {
protected:
    // Left empty on purpose, because each case starts the game itself with its own package.
    void SetUp() override {}
};

TEST_F(MissingAssetsTest, ALevelThatCannotBeShownEndsInsteadOfHanging) {
    namespace fs = std::filesystem;
    // Each path is paired with text its error must contain; for some that is the path itself.
    const std::pair<const char*, const char*> cases[] = {
        {BG_2, "_bgTexture == null!!!"},
        {NORMAL_MAHJONG_MESH_PATH, "普通牌麻将Mesh加载错误"},
        {TARGET_MAHJONG_MESH_PATH, "目标牌麻将Mesh加载错误"},
        {CARD_FATHER_PATH, CARD_FATHER_PATH},
        {CARD_LAYOUT_PATH, "MCardLayoutEntity加载到空资源"},
        {CARD_PATH, CARD_PATH},
        {AIM_CARD_PATH, AIM_CARD_PATH},
    };
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        const Testing::TempFolder package;
        fs::copy(Testing::PackageFolder(), package.path(), fs::copy_options::recursive);
        // Removing gives false when there is no such file, so a path that has changed fails here
        // instead of testing a complete package.
        ASSERT_TRUE(fs::remove(fs::path(package.path()) / "android" / path));
        options.packageFolder = package.path();
        StartUp();

        driver().StartGame();
        Wait("MHomePanel");
        EXPECT_TRUE(RunUntil([this] { return !IsOpen("MTransitionPanel"); }));
        EXPECT_FALSE(driver().IsInGameArea());
        EXPECT_TRUE(logs().Contains(error));
        // The game must end before the next case starts it anew and before the temporary folder
        // goes out of scope.
        Quit();
    }
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
