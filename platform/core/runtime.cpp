/*
 * Runs the steps of each frame and owns the state of the systems. `Get` builds a state before it
 * hands it to `Adopt`, so whatever a constructor asks for is registered earlier and destroyed
 * later than its own state. `_current` stays set until teardown ends, so destructors can still
 * reach the states that are left.
 */
#include "platform/core/runtime.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Platform {

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    if (_current) throw std::logic_error("only one platform instance can run at a time");
    _current = this;
}

Runtime::~Runtime() {
    // Called by index and through a copy, as a step may add another, and the growing vector would
    // move the function that is running.
    for (std::size_t i = 0; i < _shutdownSteps.size(); ++i) Guarded(std::function(_shutdownSteps[i]));
    while (!_states.empty()) {
        // Leaves the list and its slot before it is destroyed, so `Find` gives null from then on,
        // and a state that its destructor brings to life gets its own turn in this loop.
        const State state = _states.back();
        _states.pop_back();
        state.destroy(std::exchange(_slots[state.slot], nullptr));
    }
    _current = nullptr;
}

Runtime& Runtime::Current() {
    if (!_current) throw std::logic_error("no platform instance is running");
    return *_current;
}

std::size_t Runtime::NextSlot() {
    static std::size_t count = 0;
    return count++;
}

void* Runtime::Adopt(std::size_t slot, void* state, void (*destroy)(void*)) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _states.push_back({slot, destroy});
    return _slots[slot] = state;
}

void Runtime::EachFrame(Phase phase, const Owner& owner, std::function<void()> step) {
    _steps[static_cast<std::size_t>(phase)].push_back(std::make_unique<Step>(owner.lifeline(), std::move(step)));
}

void Runtime::AtShutdown(std::function<void()> step) {
    _shutdownSteps.push_back(std::move(step));
}

void Runtime::RunFrame(double seconds) {
    Time::BeginFrame(seconds);
    for (int phase = 0; phase <= static_cast<int>(Phase::Destruction); ++phase) RunPhase(static_cast<Phase>(phase));
}

void Runtime::RunPhase(Phase phase) {
    auto& steps = _steps[static_cast<std::size_t>(phase)];
    std::erase_if(steps, [](const auto& step) { return !step->owner.isAlive(); });
    // By index: a step may bring a new system to life, which adds a step.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = *steps[i];
        // Keeps a shared owner in memory through its step, even if the step drops the last other
        // reference.
        const auto hold = step.owner.Hold();
        // An earlier step of this phase may have ended the owner's life since the sweep above.
        if (step.owner.isAlive()) Guarded(step.run);
    }
}

}  // namespace Platform
