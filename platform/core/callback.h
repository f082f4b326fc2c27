#pragma once

#include <cstddef>
#include <functional>

#include "platform/core/owner.h"

namespace Platform {

/// A function that is called only while its owner lives. Written `{*this, [this] { … }}`; `{}` is "no callback".
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const Owner& owner, Function function) : _owner(owner.lifeline()), _function(std::move(function)) {}

    /// False when empty or when the owner has gone.
    explicit operator bool() const { return _function && _owner.isAlive(); }
    bool BelongsTo(const Owner& owner) const { return _owner.BelongsTo(owner); }

    /// Does nothing when false. The function may reassign or destroy this very callback.
    void operator()(Args... args) const {
        if (!*this) return;
        const auto hold = _owner.Hold();
        const Function function = _function;
        function(std::forward<Args>(args)...);
    }

private:
    Lifeline _owner;
    Function _function;
};

}  // namespace Platform
