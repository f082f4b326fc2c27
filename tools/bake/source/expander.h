#pragma once

#include <functional>
#include <optional>

#include "tools/bake/source/expression.h"

namespace Bake {

/// Works off what all JSON sources share (`params`, `let`, `use`, `set`, `for`, `if`, expressions and splices)
/// and leaves plain values. docs/content/README.md describes the language.
class Expander {
public:
    /// Gives the unexpanded fragment that a `use` names, or throws.
    using FragmentFinder = std::function<const Value&(const Value& name)>;

    Expander(const Scope& constants, FragmentFinder findFragment)
        : _constants(constants), _findFragment(std::move(findFragment)) {}

    /// Expands a whole source, as if the arguments stood beside a `use` of it.
    Value ExpandDocument(const Value& document, const Value& arguments = Value::Object());

private:
    /// Empty for a value that worked out to null: its member or item is left out.
    std::optional<Value> Expand(const Value& value, const Scope& scope);
    Value ExpandList(const Value& list, const Scope& scope);
    Value ExpandMembers(const Value& object, const Scope& scope);
    /// The copy that an object with `use` stands for; any other value as it is.
    Value FollowUse(Value object);
    Value Instantiate(const Value& fragment, Value arguments);
    /// Calls `emit` for each round of the value's `for` in which its `if` holds; once when it has neither.
    void Repeat(const Value& value, const Scope& scope, const std::function<void(const Scope&)>& emit);

    const Scope& _constants;
    FragmentFinder _findFragment;
    int _depth = 0;
};

}  // namespace Bake
