/*
 * Drives the two debug windows in the running game by keys and by the text on their controls, then
 * reads the outcome from item counts, the log, the drawn picture or the state after a restart.
 * OpenByKey turns the setting on before it sends the key; Press and Type find a control by its
 * text and give the window two frames to react. Order therefore matters: what one step types or
 * reveals decides what the next one hits. Loading a backup or importing a save ends in a soft
 * restart, so the gold is read only after WaitForRestart.
 */
#include "framework/core/v_config.h"
#include "framework/core/v_entry.h"
#include "framework/debug/v_fps_tool.h"
#include "framework/debug/v_gm_panel.h"
#include "framework/ui/v_ui_module.h"
#include "platform/host/application.h"
#include "platform/host/debug_gui.h"
#include "platform/host/screen.h"
#include "platform/render/renderer.h"
#include "tests/game/home/home_test.h"

namespace Menagerie {
namespace {

class DebugWindowsTest : public HomeTest {
protected:
    void OpenByKey(const std::string& key, std::string_view panel) {
        V::GameConfig().show_gui = true;
        Do("key " + key);
        Wait(panel);
        RunFrames(2);
    }

    /// The first control with that text.
    void Press(const std::string& text) {
        Do("tap " + text);
        RunFrames(2);
    }

    /// Into the first empty field.
    void Type(const std::string& text) {
        // With no match value() throws and the test ends here. Two calls in a row fill two fields,
        // since the first is then no longer empty.
        session().Tap(Screen::ToWindow(DebugGui::ScreenPointOf("").value()));
        Do("type " + text);
        RunFrames(2);
    }
};

TEST_F(DebugWindowsTest, TheKeysNeedTheSettingAndAWindowLeavesItAsItWas) {
    Do("key tab");
    Do("key f1");
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen("VGMPanel") || IsOpen("MGMPanel"));

    // Opened from code, not by a key, so the setting stays off; closing the panel must not leave
    // it on.
    V::UIModule().OpenPanel<VGMPanel>();
    Wait("VGMPanel");
    RunFrames(2);
    EXPECT_TRUE(DebugGui::ScreenPointOf("切换显示FPS"));
    V::UIModule().ClosePanel<VGMPanel>();
    EXPECT_FALSE(V::GameConfig().show_gui);
}

TEST_F(DebugWindowsTest, AWindowReachesThePicture) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The software GL driver leaks.";
#endif
    const auto greenInside = [] { return int{Renderer::Current().Capture().At(1100, 300).g}; };
    const int park = greenInside();
    OpenByKey("tab", "VGMPanel");
    // Measured against the same pixel before the window opened: a green of 120 must fall below 60.
    EXPECT_LT(greenInside(), park / 2);
}

TEST_F(DebugWindowsTest, TheGameWindowSetsCountsAndNamesCloudFiles) {
    SetCount(EItem::GOLD, 77);
    OpenByKey("f1", "MGMPanel");
    Shot("debug_game");

    const auto appendToGold = [this](const std::string& shown, const std::string& more) {
        session().Tap(Screen::ToWindow(DebugGui::ScreenPointOf(shown).value()));
        Do("type " + more);
        RunFrames(2);
        Press("Apply");
    };
    // "77x" is no number, so Apply keeps 77, and the field must show 77 again for the next call to
    // find it.
    appendToGold("77", "x");
    EXPECT_EQ(Count(EItem::GOLD), 77);
    appendToGold("77", "5");
    EXPECT_EQ(Count(EItem::GOLD), 775);

    Press("查看所有物品库存");
    Type("42");
    Press("Apply");
    EXPECT_TRUE(logs().Contains("计算FB存档结果," + MArchive::CloudFileName("facebook", "42")));
    Press("Close");
    EXPECT_FALSE(IsOpen("MGMPanel"));
}

TEST_F(DebugWindowsTest, ABackupIsRestoredAndWhatIsNoSaveIsRefused) {
    SetCount(EItem::GOLD, 1234);
    OpenByKey("tab", "VGMPanel");
    Press("备份当前存档");
    // Changed after the backup, so that 1234 at the end can only come from the backup.
    SetCount(EItem::GOLD, 5);

    Type("{}");
    Press("导入存档");
    EXPECT_TRUE(logs().Contains("存档导入失败,error>"));

    Press("Low");
    EXPECT_EQ(Application::qualityLevel(), 0);
    const Ref<VFPSTool> counter = VEntry::instance()->node().Get<VFPSTool>();
    ASSERT_TRUE(counter);
    EXPECT_FALSE(counter->isEnabled()) << "the counter starts off";
    Press("切换显示FPS");
    EXPECT_TRUE(counter->isEnabled());
    Press("查看本机存档备份");
    RunFrames(12);
    Shot("debug_framework");
    Press("载入");
    WaitForRestart();
    EXPECT_EQ(Count(EItem::GOLD), 1234);
}

TEST_F(DebugWindowsTest, TheGameWindowImportsOnlyASave) {
    SetCount(EItem::GOLD, 77);
    OpenByKey("f1", "MGMPanel");
    Press("查看所有物品库存");
    Type("42");  // So that the import's field is the first empty one.
    Type("{");
    // A lone brace is refused without a restart, and it stays in the field, where the next tap
    // looks for it.
    Press("Import");
    RunSeconds(0.5);
    ASSERT_TRUE(IsOpen("MGMPanel"));

    session().Tap(Screen::ToWindow(DebugGui::ScreenPointOf("{").value()));
    // Completes the brace already typed: the last two closing braces end _itemDict and the whole
    // object. Key 10001 is the entry read back as gold.
    Do(R"(type "_itemDict":{"_dataList":[{"_key":10001,"_num":4321}]}})");
    RunFrames(2);
    Press("Import");
    WaitForRestart();
    EXPECT_EQ(Count(EItem::GOLD), 4321);
}

TEST_F(DebugWindowsTest, TheFolderViewOutlivesACleanUp) {
    OpenByKey("tab", "VGMPanel");
    RunSeconds(5);
    Press("列表展示 AssetBundle 使用信息.");
    Press("清理未使用的资源包");
    Press("目录展示 AssetBundle 使用信息.");
    Shot("debug_bundles");
    EXPECT_TRUE(DebugGui::ScreenPointOf("vbundles"));
}

}  // namespace
}  // namespace Menagerie
