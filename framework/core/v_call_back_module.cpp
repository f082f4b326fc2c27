/*
 * Holds delayed callbacks in a list and, at each update, first moves those that are due into a
 * queue and then runs the queue. Report takes the same path with no delay, so a result never
 * reaches its callback inside the caller's own call.
 */
#include "framework/core/v_call_back_module.h"

#include "framework/core/v.h"
#include "platform/core/time.h"

namespace Trelix {

std::uint32_t VCallBackModule::AddCallBack(float time, RegisterEvent callback) {
    _scheduledList.push_back({++_currentIndex, Time::preciseTime() + time, std::move(callback)});
    return _currentIndex;
}

void VCallBackModule::RemoveCallBack(std::uint32_t id) {
    std::erase_if(_scheduledList, [id](const VDelayedCallBack& each) { return each.id == id; });
}

void VCallBackModule::Report(const Callback<bool>& callback, bool success) {
    VCallBackModule* module = V::Module<VCallBackModule>();
    if (!callback || !module || module->isDestroyed()) return;

    module->AddCallBack(0, {*module, [callback, success] { callback(success); }});
}

void VCallBackModule::DoUpdate() {
    VModule::DoUpdate();

    // The time is read once for both passes. With a second reading, a callback falling due in
    // between would be erased without having been queued.
    const auto isDue = [now = Time::preciseTime()](const VDelayedCallBack& each) { return each.dueTime <= now; };
    // Queuing is finished before anything runs, so a callback may add another: it joins the
    // scheduled list and waits for the next update, even with no delay.
    for (const VDelayedCallBack& each : _scheduledList) {
        if (isDue(each)) _waitCompleteEventList.push_back(each.event);
    }
    std::erase_if(_scheduledList, isDue);

    // Each leaves the queue before it runs, so after one has thrown the rest run at the next update, and none twice.
    while (!_waitCompleteEventList.empty()) {
        const RegisterEvent event = std::move(_waitCompleteEventList.front());
        _waitCompleteEventList.pop_front();
        event();
    }
}

void VCallBackModule::DoDestroy() {
    _scheduledList.clear();
    _waitCompleteEventList.clear();
    VModule::DoDestroy();
}

}  // namespace Trelix
