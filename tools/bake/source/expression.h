#pragma once

#include <string>
#include <string_view>

#include "tools/bake/source/value.h"

namespace Bake {

/// The names that an expression can see: its own, then those of the scopes around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    void Set(std::string_view name, Value value) { _names.Set(name, std::move(value)); }
    const Value* Find(std::string_view name) const;

private:
    const Scope* _outer;
    Value _names = Value::Object();
};

/// Works out arithmetic, comparisons, `&& || ! ?:`, `a.b`, `a[i]`, lists and a few functions.
Value Evaluate(std::string_view expression, const Scope& scope, const Location& where);

/// Replaces every `${expression}` in the text.
std::string Interpolate(std::string_view text, const Scope& scope, const Location& where);

/// False for null, false, 0 and what is empty.
bool IsTruthy(const Value& value);

}  // namespace Bake
