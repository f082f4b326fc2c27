#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "platform/core/owner.h"

namespace Platform {

/// What nodes and components share. The scene owns them; everyone else keeps a `Ref`. Their memory stays valid to the
/// end of the frame that destroys them, so plain pointers and references are fine within a call.
class SceneObject : public Owner {
public:
    /// Never 0 and never reused within a running instance.
    int id() const { return _id; }

protected:
    SceneObject();

private:
    int _id;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A handle to a node or component. It tests false once the object is destroyed, and using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifeline(object ? object->lifeline() : Lifeline()) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    /// Null when empty or destroyed.
    T* get() const { return _lifeline.isAlive() ? _object : nullptr; }
    explicit operator bool() const { return _lifeline.isAlive(); }

    T& operator*() const {
        if (!*this) ThrowEmptyRef(typeid(T*));
        return *_object;
    }
    T* operator->() const { return &**this; }

    /// The same object as a subclass; empty when it is not one.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(get());
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _object = nullptr;
    Lifeline _lifeline;
};

}  // namespace Platform
