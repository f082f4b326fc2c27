#pragma once

#include <string>
#include <typeinfo>

#include "framework/core/v_logic.h"
#include "platform/core/text.h"

namespace Trelix {

/// A logic class as a value: registries are keyed by it and state machines name their states with it.
class VType {
public:
    template <class T>
    static VType Of() {
        return VType(typeid(T), [](const VLogic* logic) { return dynamic_cast<const T*>(logic) != nullptr; });
    }

    /// An object's own class. It recognises its subclasses only when `T` is that very class.
    template <class T>
    static VType Of(const T& logic) {
        return typeid(logic) == typeid(T) ? Of<T>() : VType(typeid(logic), nullptr);
    }

    template <class T>
    bool Is() const {
        return *_info == typeid(T);
    }
    /// Whether the object is of exactly this class.
    bool IsClassOf(const VLogic& logic) const { return *_info == typeid(logic); }
    /// Whether the object is of this class or of one derived from it.
    bool Includes(const VLogic& logic) const { return _includes ? _includes(&logic) : IsClassOf(logic); }
    bool IsBaseOf(const VLogic& logic) const { return !IsClassOf(logic) && Includes(logic); }

    const std::type_info& info() const { return *_info; }
    std::string name() const { return Text::ClassName(*_info); }
    bool operator==(const VType& other) const { return *_info == *other._info; }

private:
    using Test = bool (*)(const VLogic*);

    VType(const std::type_info& info, Test includes) : _info(&info), _includes(includes) {}

    const std::type_info* _info;
    Test _includes;
};

}  // namespace Trelix
