#pragma once

#include "platform/core/math.h"
#include "platform/core/time.h"

namespace Platform {

/// A value on its way to a target, worked out from the unscaled clock when it is read, so that it needs no updates.
template <class T>
class EasedValue {
public:
    explicit EasedValue(T value) : _from(value), _to(value) {}

    T value() const {
        if (_seconds <= 0) return _to;
        const double progress = (Time::preciseUnscaledTime() - _startTime) / _seconds;
        return progress >= 1 ? _to : Lerp(_from, _to, static_cast<float>(progress));
    }

    void MoveTo(T target, float seconds) {
        _from = value();
        _to = target;
        _startTime = Time::preciseUnscaledTime();
        _seconds = seconds;
    }

private:
    T _from, _to;
    double _startTime = 0;
    float _seconds = 0;
};

}  // namespace Platform
