#pragma once

#include "framework/core/v_entry.h"
#include "game/foundation/menagerie.h"
#include "platform/host/application.h"

namespace Menagerie {

/// The game's entry: it reads the save, lists the modules, and takes the launch on from the tables to the zoo.
class MEntry final : public VEntry {
public:
    static int QualityLevelFor(const DeviceInfo& device);

    /// Leaves the last fifth of the bar to the zoo scene.
    float launchLoaderProgressTotal() const override { return VEntry::launchLoaderProgressTotal() - 0.2f; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool hasFocus) override;
    void AddAllModules() override;
    void LaunchComplete() override;

    /// In module_list.cpp.
    void AddGameModules();

    void LoadZooScene();
    void OpenStandingPanels();
    void OnZooSceneLoaded();

    // In m_entry_services.cpp.
    void SetUpAnalytics();
    /// In the language of this run: a change of language starts another.
    void GiveSheetTexts();
    void StartOutsideServices();
    void PollCountry();
    void ReadCountry();
    void PollAnalyticsID();
    void AddPlayTime();

    bool _isGettingCountry = false;
    bool _isGettingAnalyticsID = false;
    float _isWaiting2LoadAnalyticsID = 0;  ///< Seconds until the instance id may be fetched; 0 or less is not counting.
};

}  // namespace Menagerie
