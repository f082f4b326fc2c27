#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/callback.h"

namespace Platform {

/// A list of owned handlers, raised in subscription order over a snapshot: a handler added during a raise waits for the
/// next one, and a handler removed during a raise is not called.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(const Owner& owner, typename Callback<Args...>::Function handler) {
        std::erase_if(_handlers, [](const Handler& each) { return !*each; });
        _handlers.push_back(std::make_shared<Callback<Args...>>(owner, std::move(handler)));
    }

    /// Removes every handler of that owner.
    void Unsubscribe(const Owner& owner) {
        for (const Handler& each : _handlers) {
            if (each->BelongsTo(owner)) *each = nullptr;
        }
    }

    void Clear() {
        for (const Handler& each : std::exchange(_handlers, {})) *each = nullptr;
    }

    bool hasSubscribers() const {
        return std::any_of(_handlers.begin(), _handlers.end(), [](const Handler& each) { return bool(*each); });
    }

    void Raise(Args... args) const {
        const std::vector<Handler> snapshot = _handlers;
        for (const Handler& each : snapshot) (*each)(args...);
    }

private:
    using Handler = std::shared_ptr<Callback<Args...>>;

    std::vector<Handler> _handlers;
};

}  // namespace Platform
