/*
 * Starts a 60-second timer on opening, checks it at each update and closes the panel once it
 * expires; closing drops the timer, so each opening gets the full time.
 */
#include "game/foundation/dialogs/m_doing_panel.h"

namespace Menagerie {
namespace {

constexpr float kPatienceSeconds = 60;

}  // namespace

void MDoingPanel::Open(bool direct, const VArgs& args) {
    MBaseUIPanel::Open(direct, args);
    vTimer.emplace(kPatienceSeconds);
}

void MDoingPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    vTimer.reset();
    MBaseUIPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MDoingPanel::DoUpdate() {
    MBaseUIPanel::DoUpdate();
    if (vTimer && vTimer->IsExpired()) CloseSelf();
}

}  // namespace Menagerie
