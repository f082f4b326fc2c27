/*
 * Closes the launcher's start UI once the panel has opened, and when the work is done logs the
 * time and raises the count of completed launches.
 */
#include "framework/assets/loading/v_first_loading_panel.h"

#include "framework/core/v_launch_manager.h"
#include "framework/save/v_archive_module.h"
#include "platform/core/runtime.h"

namespace Trelix {
namespace {

/// Outlives soft restarts, to tell them from the start of the program.
struct LaunchHistory {
    bool isGameStart = true;
};

}  // namespace

void VFirstLoadingPanel::Opened() {
    VBaseLoadingPanel::Opened();
    if (VLaunchManager* launcher = VLaunchManager::instance()) launcher->CloseStartUI();
}

void VFirstLoadingPanel::OnWorkDone() {
    const int launches = VArchiveModule::currentVersionCompleteLaunchTimes();
    // Reading the flag also clears it, so later openings in the same run log as restarts, though
    // they raise the count too.
    if (std::exchange(Runtime::Get<LaunchHistory>().isGameStart, false)) {
        LogCost(launches == 0 ? "First launch to " : "Other launch to ");
    } else {
        LogCost("Restart to ");
    }
    VArchiveModule::SetCurrentVersionCompleteLaunchTimes(launches + 1);
}

}  // namespace Trelix
