#pragma once

#include "framework/debug/v_bundle_browser.h"
#include "framework/debug/v_debug_window.h"

namespace Trelix {

/// The framework's debug window: bundles, backups and import of the save, the quality level and the frame counter.
class VGMPanel final : public VDebugWindow {
public:
    static constexpr Key toggleKeyCode = Key::Tab;

    void Open(bool direct, const VArgs& args) override;
    void DoUpdate() override;

private:
    std::string title() const override;
    void DrawContent() override;

    void DrawBackups();
    void WriteBackup();
    static void LoadBackup(const std::string& fileName);
    void DrawImport();

    VBundleBrowser _bundles;
    bool _showLocalArchiveManager = false;
    /// Listed when first shown, not in every frame.
    std::optional<std::vector<std::string>> _localArchiveFiles;
    std::string _inputArchiveStr;
};

}  // namespace Trelix
