/*
 * Expands the shared JSON language into plain values. Expand sends each value to the right routine
 * by its kind: strings are evaluated or interpolated, lists and objects are rebuilt member by
 * member, and an object with `use` is replaced by a filled-in copy of its fragment. Repeat drives
 * `for` and `if` for both list items and object members. Names are looked up through a chain of
 * scopes that ends at the constants. Nulls survive until the very end, since they may still have
 * to remove something in a merge, and ExpandDocument then drops them.
 */
#include "tools/bake/source/expander.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr int kMaxNesting = 40;
// Limits rounds given as a number; lists and objects are bounded by their own size.
constexpr int kMaxRounds = 100'000;
// Members that steer the expansion and are not copied to the result. `use` and `set` are missing
// here because FollowUse and Instantiate still need them afterwards.
constexpr std::array<std::string_view, 6> kDirectives = {"params", "define", "let", "for", "in", "if"};

/// Objects merge key by key and `children` are added to; anything else is replaced.
void Merge(Value& target, const Value& changes) {
    // With {"size": {"x": 1, "y": 2}} as the target, the change {"size": {"y": 3}} keeps x and
    // replaces y. A null change is stored as null, so it hides the old value until DropNulls
    // removes both.
    for (const auto& [key, change] : changes.members()) {
        Value* present = target.Find(key);
        if (present && present->isObject() && change.isObject()) {
            Merge(*present, change);
        } else if (present && key == "children" && change.isList()) {
            present->items().insert(present->items().end(), change.items().begin(), change.items().end());
        } else {
            target.Set(key, change);
        }
    }
}

/// The nearest descendant of that name.
Value* FindDescendant(Value& node, std::string_view name) {
    // Searches breadth first, so a shallow match wins over a deeper one and earlier siblings win
    // within a level. The start node itself is not compared.
    std::vector<Value*> queue = {&node};
    for (size_t i = 0; i < queue.size(); ++i) {
        Value* children = queue[i]->isObject() ? queue[i]->Find("children") : nullptr;
        if (!children) continue;
        for (Value& child : children->items()) {
            if (child.isObject() && child.TextOr("name", "") == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

void ApplyOverrides(Value& root, const Value& overrides) {
    for (const auto& [path, changes] : overrides.members()) {
        Value* node = &root;
        // Each part of the path is searched beneath the node found for the part before.
        // "panel/title" finds the nearest `panel` under the root, then the nearest `title` under
        // that, and levels in between need not be named.
        for (size_t start = 0; node && start <= path.size();) {
            const size_t end = std::min(path.find('/', start), path.size());
            node = FindDescendant(*node, std::string_view(path).substr(start, end - start));
            start = end + 1;
        }
        if (!node) throw ContentError(overrides.where(), fmt::format("there is no child \"{}\" to set", path));
        if (changes.isNull()) {
            *node = Value();
        } else {
            Merge(*node, changes);
        }
    }
}

/// A written null lives only as long as it may still remove something in a merge.
void DropNulls(Value& value) {
    if (value.isObject()) {
        std::erase_if(value.members(), [](const Value::Member& member) { return member.second.isNull(); });
        for (auto& member : value.members()) DropNulls(member.second);
    } else if (value.isList()) {
        std::erase_if(value.items(), [](const Value& item) { return item.isNull(); });
        for (Value& item : value.items()) DropNulls(item);
    }
}

/// The value and the index (or key) of each round that an `in` stands for.
std::vector<std::pair<Value, Value>> RoundsOf(const Value& range) {
    std::vector<std::pair<Value, Value>> rounds;
    // Called before the round is added, so the size so far is the new round's index. The number 3
    // gives the rounds (0, 0), (1, 1) and (2, 2).
    const auto index = [&] { return Value(static_cast<double>(rounds.size()), range.where()); };
    if (range.isNumber()) {
        if (range.number() > kMaxRounds) range.Fail("too many rounds");
        for (int i = 0; i < range.integer(); ++i) rounds.emplace_back(index(), index());
    } else if (range.isObject()) {
        for (const auto& [key, member] : range.members()) rounds.emplace_back(member, Value(key, range.where()));
    } else {
        for (const Value& item : range.items()) rounds.emplace_back(item, index());
    }
    return rounds;
}

}  // namespace

Value Expander::ExpandDocument(const Value& document, const Value& arguments) {
    // An object is treated like a fragment, so its `params` can take the arguments. Any other
    // document sees just the constants, and the arguments have no effect on it.
    Value result =
        document.isObject() ? Instantiate(document, arguments) : Expand(document, _constants).value_or(Value());
    DropNulls(result);
    return result;
}

std::optional<Value> Expander::Expand(const Value& value, const Scope& scope) {
    if (value.isList()) return ExpandList(value, scope);
    if (value.isObject()) return FollowUse(ExpandMembers(value, scope));
    if (!value.isString()) return value;

    const std::string& text = value.text();
    // Text without a leading `=` stays a string, even if it is all one `${...}`, while "=2 + 3"
    // gives a number. A lone "=" is ordinary text.
    if (text.size() < 2 || text[0] != '=') return Value(Interpolate(text, scope, value.where()), value.where());
    Value result = Evaluate(std::string_view(text).substr(1), scope, value.where());
    if (result.isNull()) return std::nullopt;
    return result;
}

Value Expander::ExpandList(const Value& list, const Scope& scope) {
    Value result = Value::List(list.where());
    const auto splice = [&](const Value& part) {
        if (part.isList()) {
            result.items().insert(result.items().end(), part.items().begin(), part.items().end());
        } else if (!part.isNull()) {
            result.items().push_back(part);
        }
    };

    for (const Value& item : list.items()) {
        // A spread must be the whole string, and a bare "..." remains text.
        if (item.isString() && item.text().size() > 3 && item.text().starts_with("...")) {
            splice(Evaluate(std::string_view(item.text()).substr(3), scope, item.where()));
            continue;
        }
        Repeat(item, scope, [&](const Scope& round) {
            std::optional<Value> expanded = Expand(item, round);
            if (!expanded) return;
            // An `each` body that gives a list adds its items one by one: two rounds of [a, b]
            // make four items, not two lists.
            if (item.isObject() && item.Find("each")) {
                splice(*expanded);
            } else {
                result.items().push_back(std::move(*expanded));
            }
        });
    }
    return result;
}

Value Expander::ExpandMembers(const Value& object, const Scope& outer) {
    Scope scope(&outer);
    if (const Value* names = object.Find("let")) {
        // Names are set in turn, so a later one may use those before it.
        for (const auto& [name, value] : names->members()) scope.Set(name, Expand(value, scope).value_or(Value()));
    }
    // The body stands for the whole object, whose other members are then ignored.
    if (const Value* body = object.Find("each")) return Expand(*body, scope).value_or(Value());

    Value result = Value::Object(object.where());
    for (const Value::Member& member : object.members()) {
        if (std::ranges::find(kDirectives, member.first) != kDirectives.end()) continue;
        Repeat(member.second, scope, [&](const Scope& round) {
            // The key is worked out anew in each round, so a repeated member needs the loop's name
            // in its key or the second round fails as a duplicate.
            const std::string key = Interpolate(member.first, round, member.second.where());
            if (result.Find(key)) member.second.Fail(fmt::format("duplicate key \"{}\"", key));
            if (std::optional<Value> expanded = Expand(member.second, round)) result.Set(key, std::move(*expanded));
        });
    }
    return result;
}

Value Expander::FollowUse(Value object) {
    // Taking `use` out leaves an object that holds just the arguments for the fragment.
    const Value name = object.isObject() ? object.Take("use") : Value();
    if (name.isNull()) return object;

    if (++_depth > kMaxNesting) name.Fail(fmt::format("\"{}\" uses itself", name.text()));
    try {
        object = Instantiate(_findFragment(name), std::move(object));
    } catch (const ContentError& error) {
        // A fault in the file of the `use` already points to the right place.
        if (error.where().file == name.where().file) throw;
        // The fault is nearly always the user's, not the shared fragment's, so point there.
        name.Fail(fmt::format("{} (at {})", error.what(), error.where().ToString()));
    }
    --_depth;
    return object;
}

Value Expander::Instantiate(const Value& fragment, Value arguments) {
    // Starts from the constants, not from the caller's scope, so a fragment cannot see names where
    // it is used. Arguments that come through FollowUse are already expanded.
    Scope scope(&_constants);
    if (const Value* parameters = fragment.Find("params")) {
        for (const auto& [name, fallback] : parameters->members()) {
            // Taking the argument keeps it out of the merge below. A fallback may refer to
            // parameters listed before it, and an argument of null counts as given.
            scope.Set(name, arguments.Find(name) ? arguments.Take(name) : Expand(fallback, scope).value_or(Value()));
        }
    }

    Value body = ExpandMembers(fragment, scope);
    if (!body.isObject()) return body;

    // The copy carries the place of its use, so later errors point there; arguments without a file
    // leave it the fragment's own place.
    Value copy = Value::Object(arguments.where().file.empty() ? body.where() : arguments.where());
    copy.members() = std::move(body.members());
    Merge(copy, arguments);
    // A fragment that is built on another hands it the arguments that it did not take itself.
    if (copy.Find("use")) return FollowUse(std::move(copy));

    // Reached at the end of a chain of `use`, when the children of all its fragments are merged,
    // so a path may name a child from any of them.
    if (const Value overrides = copy.Take("set"); !overrides.isNull()) ApplyOverrides(copy, overrides);
    return copy;
}

void Expander::Repeat(const Value& value, const Scope& scope, const std::function<void(const Scope&)>& emit) {
    if (!value.isObject()) return emit(scope);

    const auto emitIfWanted = [&](const Scope& round) {
        const Value* condition = value.Find("if");
        if (condition && condition->isString()) {
            const std::string_view text = condition->text();
            // The leading `=` is optional in a condition. It is evaluated in the round's scope, so
            // it can test the current item.
            if (!IsTruthy(Evaluate(text.substr(text.starts_with('=') ? 1 : 0), round, condition->where()))) return;
        } else if (condition && !IsTruthy(*condition)) {
            return;
        }
        emit(round);
    };

    const Value* names = value.Find("for");
    if (!names) return emitIfWanted(scope);
    if (names->isList() && names->items().size() != 2) names->Fail("expected a name, or [name, index name]");

    // The range is worked out once, outside the rounds, so it cannot use the loop's own names. A
    // range of null gives no rounds.
    const std::optional<Value> range = Expand(value["in"], scope);
    if (!range) return;
    for (const auto& [item, index] : RoundsOf(*range)) {
        Scope round(&scope);
        round.Set(names->isList() ? names->items()[0].text() : names->text(), item);
        if (names->isList()) round.Set(names->items()[1].text(), index);
        emitIfWanted(round);
    }
}

}  // namespace Bake
