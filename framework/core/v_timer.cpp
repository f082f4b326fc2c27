/*
 * Stores the expiry as an absolute time and compares it with the clock at each poll, so nothing
 * has to count down.
 */
#include "framework/core/v_timer.h"

#include <algorithm>

#include "platform/core/time.h"

namespace Trelix {

VTimer::VTimer(float time) {
    if (time != kNever) SetTimer(time);
}

bool VTimer::IsExpired(bool reStart) {
    // Without reStart, an expired timer answers true at every later poll.
    if (!_isStart || Time::preciseTime() < _expireTime) return false;

    if (reStart) SetTimer(_intervalTime);
    return true;
}

void VTimer::SetTimer(float second) {
    _isStart = true;
    _intervalTime = second;
    _expireTime = Time::preciseTime() + second;
}

float VTimer::remaindTime() const {
    return _isStart ? static_cast<float>(std::max(_expireTime - Time::preciseTime(), 0.0)) : 0;
}

}  // namespace Trelix
