#pragma once

#include <memory>
#include <type_traits>

#include "framework/core/trelix.h"
#include "platform/core/runtime.h"

namespace Trelix {

/// The one plain object of class `T`, made on first use. `T` hides its constructor and befriends this class.
template <class T>
class XSingleton {
public:
    virtual ~XSingleton() = default;

    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "Non-public ctor() not found!");
        std::unique_ptr<T>& instance = Runtime::Get<std::unique_ptr<T>>();
        if (!instance) instance.reset(new T());
        return *instance;
    }

    /// Whether the object has been made.
    static bool isActive() { return Runtime::Find<std::unique_ptr<T>>() != nullptr; }

    /// Does nothing: `Instance().Create()` is a way to have the object made at a chosen moment.
    virtual void Create() {}
};

}  // namespace Trelix
