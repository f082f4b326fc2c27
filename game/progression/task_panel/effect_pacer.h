#pragma once

namespace Menagerie {

/// Gives the beat to which a task list pays its rewards, one after the other.
class EffectPacer {
public:
    static constexpr float kSecondsUntilFirst = 0.4f;

    explicit EffectPacer(float secondsBetween) : _secondsBetween(secondsBetween) {}

    void Start() {
        _isRunning = true;
        _secondsLeft = kSecondsUntilFirst;
    }
    void Stop() { _isRunning = false; }

    /// Lets time pass. True on a beat.
    bool Advance(float seconds) {
        if (!_isRunning) return false;
        _secondsLeft -= seconds;
        if (_secondsLeft > 0) return false;
        _secondsLeft += _secondsBetween;
        return true;
    }

private:
    float _secondsBetween;
    float _secondsLeft = 0;
    bool _isRunning = false;
};

}  // namespace Menagerie
