#pragma once

#include "framework/core/trelix.h"

namespace Trelix {

/// An interval on the scaled clock, polled by its owner. Times are in seconds.
class VTimer {
public:
    /// Makes a timer that never expires.
    static constexpr float kNever = -1;

    explicit VTimer(float time = kNever);

    /// With `reStart`, an expired timer runs again, counted from now.
    bool IsExpired(bool reStart = false);
    /// Arms the timer to expire that long from now.
    void SetTimer(float second);
    /// Moves the expiry without changing the interval.
    void AddTimer(float time) { _expireTime += time; }

    float intervalTime() const { return _intervalTime; }
    float remaindTime() const;
    /// The part of the interval that has passed.
    float lastTime() const { return _intervalTime - remaindTime(); }

private:
    float _intervalTime = 0;
    bool _isStart = false;
    double _expireTime = 0;
};

}  // namespace Trelix
