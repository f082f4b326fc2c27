#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "framework/core/v_module.h"
#include "platform/core/callback.h"

namespace Trelix {

using RegisterEvent = Callback<>;

/// Runs one-shot callbacks from its own update, after a delay in seconds of scaled time. Those that fall due together
/// run in the order in which they were added.
class VCallBackModule : public VModule {
public:
    /// Never calls at once, even with no delay. Returns an id, counted from 1.
    std::uint32_t AddCallBack(float time, RegisterEvent callback);
    /// Too late for a callback that has fallen due in the current update.
    void RemoveCallBack(std::uint32_t id);

    /// Hands a result to its callback at the module's next update; dropped when the module has gone.
    static void Report(const Callback<bool>& callback, bool success);

    void DoUpdate() override;
    void DoDestroy() override;

private:
    struct VDelayedCallBack {
        std::uint32_t id;
        double dueTime;
        RegisterEvent event;
    };

    std::vector<VDelayedCallBack> _scheduledList;
    std::deque<RegisterEvent> _waitCompleteEventList;
    std::uint32_t _currentIndex = 0;
};

}  // namespace Trelix
