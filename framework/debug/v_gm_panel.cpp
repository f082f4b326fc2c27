/*
 * Draws a debug window in immediate mode: each GUI pass rebuilds the controls and acts at once on
 * a pressed button. Backups are files in one archive folder, written from the live save record and
 * listed from a cached folder listing. Loading a backup and importing pasted text both end in
 * `TryImportSave`, whose error, if there is one, is logged.
 */
#include "framework/debug/v_gm_panel.h"

#include <array>

#include "framework/core/e_player_prefs.h"
#include "framework/core/v.h"
#include "framework/core/v_entry.h"
#include "framework/debug/v_fps_tool.h"
#include "framework/save/v_archive_module.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "platform/host/debug_gui.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/services/analytics.h"

namespace Trelix {
namespace {

constexpr char kBackupSuffix[] = ".data";
constexpr float kImportAreaHeight = 120;
constexpr std::array<std::string_view, Application::kQualityLevelCount> kQualityNames{"Low", "Medium", "High", "Ultra"};

std::string ArchiveFolder() {
    return Files::Join(Application::dataFolder(), "archives");
}

// The index in `kQualityNames` is the level itself, so at level 2 the third button reads "[High]".
// A press applies the level and also records it in the preferences as the manual choice.
void DrawQualityLevels() {
    for (int level = 0; level < Application::kQualityLevelCount; ++level) {
        const std::string name(kQualityNames[level]);
        if (!DebugGui::Button(level == Application::qualityLevel() ? "[" + name + "]" : name)) continue;
        Application::SetQualityLevel(level);
        Prefs().SetInt(EPlayerPrefs::ManualQualityLevel, level);
    }
}

void SwitchFrameCounter() {
    // Without a counter on the entry's node, the press does nothing.
    if (const Ref<VFPSTool> counter = VEntry::instance()->node().Get<VFPSTool>())
        counter->SetEnabled(!counter->isEnabled());
}

}  // namespace

void VGMPanel::Open(bool direct, const VArgs& args) {
    VDebugWindow::Open(direct, args);
    _bundles.Reset();
}

void VGMPanel::DoUpdate() {
    VDebugWindow::DoUpdate();
    // Bundles are filed on even frames only, one call at a time, which spreads the work over the
    // time the window is open.
    if (Time::frameCount() % 2 == 0) _bundles.FileNextBundle();
}

std::string VGMPanel::title() const {
    return "User ID=" + SessionAnalytics::Current().userId();
}

void VGMPanel::DrawContent() {
    DebugGui::Label(fmt::format("当前完整有的资源批次:{}", VArchiveModule::valid_asset_batch_index()));
    DebugGui::Label(
        fmt::format("是否正在使用服务器资源:{}", TrueOrFalse(VArchiveModule::valid_asset_batch_from_server())));
    _bundles.Draw();
    DrawBackups();
    DebugGui::Row(0, DrawQualityLevels);
    if (DebugGui::Button("切换显示FPS")) SwitchFrameCounter();
    if (DebugGui::Button("备份当前存档")) WriteBackup();
    DrawImport();
}

void VGMPanel::DrawBackups() {
    DebugGui::Toggle("查看本机存档备份", _showLocalArchiveManager);
    // Hiding the list also drops it, so showing it again reads the folder afresh.
    if (!_showLocalArchiveManager) return _localArchiveFiles.reset();

    if (!_localArchiveFiles) _localArchiveFiles = Files::List(ArchiveFolder());
    for (const std::string& file : *_localArchiveFiles) {
        if (!file.ends_with(kBackupSuffix)) continue;
        DebugGui::Box(kIndent, [&] {
            DebugGui::Label("存档:" + Files::StemOf(file));
            if (DebugGui::Button("载入", Width(0.1f))) LoadBackup(file);
        });
    }
}

void VGMPanel::WriteBackup() {
    // The tick count in the name keeps backups taken at different moments apart.
    const std::string file = Files::Join(ArchiveFolder(), std::to_string(Clock::Now().ticks()) + kBackupSuffix);
    if (!Files::Write(file, V::ArchiveModule().ToJsonText())) Log::Error("cannot write {}", file);
    // Forces a new listing at the next draw, so the new file appears. `DrawContent` calls this
    // after `DrawBackups` has returned, never while its loop walks the list.
    _localArchiveFiles.reset();
}

void VGMPanel::LoadBackup(const std::string& fileName) {
    const std::optional<std::string> json = Files::Read(Files::Join(ArchiveFolder(), fileName));
    // An unreadable file becomes an error text here and never reaches the import.
    const std::optional<std::string> error = json ? TryImportSave(*json) : "cannot read " + fileName;
    if (error) Log::Error("存档载入失败,error>{}", *error);
}

void VGMPanel::DrawImport() {
    DebugGui::TextArea(_inputArchiveStr, kImportAreaHeight);
    // The button must stay the first operand: it is drawn by being called, so testing for empty
    // text first would hide it until something is typed.
    if (!DebugGui::Button("导入存档") || _inputArchiveStr.empty()) return;
    if (const auto error = TryImportSave(_inputArchiveStr)) Log::Error("存档导入失败,error>{}", *error);
}

}  // namespace Trelix
