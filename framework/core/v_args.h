#pragma once

#include <any>
#include <stdexcept>

#include "framework/core/trelix.h"
#include "platform/core/text.h"

namespace Trelix {

/// What a panel or a state is given on entry: nothing, or one value of the type that its class names `Args`.
class VArgs {
public:
    VArgs() = default;

    template <class T>
    static VArgs Of(T value) {
        VArgs args;
        args._value = std::move(value);
        return args;
    }

    /// For arguments that may be left out; null when they were.
    template <class T>
    const T* Find() const {
        return std::any_cast<T>(&_value);
    }

    /// Throws when they were left out.
    template <class T>
    const T& Get() const {
        const T* value = Find<T>();
        if (!value) throw std::invalid_argument("missing arguments: " + Text::ClassName(typeid(T)));
        return *value;
    }

private:
    std::any _value;
};

}  // namespace Trelix
