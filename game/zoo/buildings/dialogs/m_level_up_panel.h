#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct LevelUpView;

/// Celebrates a new player level with the buildings that it unlocks. When it closes, `SHOW_LEVEL` catches up with the
/// level that it showed, and only then does the park offer them.
class MLevelUpPanel final : public MPanel<LevelUpView> {
public:
    /// Opens it when a level has not been celebrated yet.
    static void OpenIfDue();

    MLevelUpPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Closed() override;

private:
    void ShowIcons(const std::vector<std::string>& spriteNames);
    void OnClickContinue();

    double _openTime = 0;
    int _dataLevel = 0;
    int _showLevel = 0;
    bool _isClicked = false;
    VLogicList _unlockBuildingItems;
};

}  // namespace Menagerie
