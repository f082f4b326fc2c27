#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

class MArchive;
class MArchiveComparisonItem;
struct MFBComparisonPanelView;

/// What the player is shown of one save, and what it takes to choose it.
struct MAccountComparisonArgs {
    int playerLV = 0;
    int gameStage = 0;
    int dollar = 0;
    int gold = 0;
    std::string archiveJson;  ///< Empty for the device's save.
    std::string platform;
    std::string userid;

    static MAccountComparisonArgs Of(const MArchive& save, std::string archiveJson, std::string platform,
                                     std::string userid);
};

/// The choice between an account's cloud save and the save on this device. There is no way past it.
class MArchiveComparisonPanel final : public MPanel<MFBComparisonPanelView> {
public:
    struct Args {
        MAccountComparisonArgs cloud;
        MAccountComparisonArgs local;
        /// Runs when the device's save has been chosen and bound; the cloud's restarts the game instead.
        Callback<> selectCallBack;
    };

    MArchiveComparisonPanel();

    void Open(bool direct, const VArgs& args) override;
    void Closed() override;

private:
    void KeepDeviceSave(const MAccountComparisonArgs& save);
    void TakeCloudSave(const MAccountComparisonArgs& save);
    void DestroyCards();

    std::vector<std::shared_ptr<MArchiveComparisonItem>> _comparisonItems;
    Callback<> _selectCallBack;
};

}  // namespace Menagerie
