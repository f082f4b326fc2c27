/*
 * Evaluates the small expression language used in sources and fills `${...}` in texts. The
 * evaluator builds no syntax tree: each method reads its part from the front of the unread text
 * and returns the value at once, calling the next tighter level for its operands. Operands that
 * must not count are still read, to find where they end, but with a skipping flag that turns
 * lookups and arithmetic into harmless placeholders. Names come from nested scopes, and faults are
 * thrown as ContentError with the place and the whole expression.
 */
#include "tools/bake/source/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::string AsText(const Value& value) {
    return value.isString() ? value.text() : value.Dump();
}

/// The same number in 0..1 for the same seed, on every machine.
double Scatter(double seed) {
    // Works in steps of 1/1024, so seeds that round to the same step give the same number: 0 and
    // 0.0001 both become 0. From there on it is unsigned integer arithmetic, which wraps the same
    // way everywhere.
    auto bits = static_cast<uint64_t>(std::llround(seed * 1024)) + 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // Keeps the top 24 bits and divides by 2^24, so the result can be 0 but stays below 1.
    return static_cast<double>((bits ^ bits >> 31) >> 40) / (1 << 24);
}

// Functions of one number, found by name in Call. The angles of `sin` and `cos` are in degrees.
const std::map<std::string_view, double (*)(double)> kUnaryFunctions = {
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"sin", [](double degrees) { return std::sin(degrees * kRadiansPerDegree); }},
    {"cos", [](double degrees) { return std::cos(degrees * kRadiansPerDegree); }},
    {"random", Scatter},
};

/// Recursive descent that works the value out as it reads; one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, const Location& where)
        : _text(text), _rest(text), _scope(scope), _where(where) {}

    Value Run() {
        Value result = Conditional();
        SkipBlanks();
        // Without this check "1 2" would pass as 1; here it fails with "2" left over.
        if (!_rest.empty()) Fail(fmt::format("unexpected \"{}\"", _rest));
        return result;
    }

private:
    using Level = Value (Evaluator::*)();

    /// Reads an operand. One that is not `taken` is read without being worked out, so it may be meaningless.
    Value Branch(bool taken, Level level) {
        // Once skipping, nested operands stay skipped whatever their own condition says. The
        // former state is put back afterwards, so the rest of the expression counts again.
        const bool wasSkipping = std::exchange(_skipping, _skipping || !taken);
        Value value = (this->*level)();
        _skipping = wasSkipping;
        return value;
    }

    Value Conditional() {
        Value condition = Either();
        if (!Accept("?")) return condition;
        const bool holds = IsTruthy(condition);
        // Both branches are read, but just one counts: with n = 0, "n == 0 ? 0 : 10 / n" does not
        // fail on the division. Calling Conditional for the second branch lets further conditions
        // follow it without brackets.
        Value first = Branch(holds, &Evaluator::Conditional);
        Expect(":");
        Value second = Branch(!holds, &Evaluator::Conditional);
        return holds ? first : second;
    }

    Value Either() {
        Value left = Both();
        while (Accept("||")) {
            // The result is one of the operands, not a bool: "title || 'none'" gives the title
            // unless that is empty. Once the left side is truthy, the right is read but not worked
            // out.
            Value right = Branch(!IsTruthy(left), &Evaluator::Both);
            if (!IsTruthy(left)) left = std::move(right);
        }
        return left;
    }

    Value Both() {
        Value left = Comparison();
        while (Accept("&&")) {
            // Mirrors Either: a falsy left side is itself the result, and the right side is then
            // skipped.
            Value right = Branch(IsTruthy(left), &Evaluator::Comparison);
            if (IsTruthy(left)) left = std::move(right);
        }
        return left;
    }

    Value Comparison() {
        const Value left = Sum();
        // Equality compares the dumped forms, so it takes values of any kind, lists included, and
        // never fails on a mismatch of kinds.
        if (Accept("==")) return Value(left.Dump() == Sum().Dump(), _where);
        if (Accept("!=")) return Value(left.Dump() != Sum().Dump(), _where);
        // The two-letter operators are tried before `<` and `>`, which would otherwise match their
        // first letter and leave the `=` behind. Comparisons do not chain: "1 < 2 < 3" stops after
        // the first one and Run rejects the rest.
        if (Accept("<=")) return Value(NumberOf(left) <= NumberOf(Sum()), _where);
        if (Accept(">=")) return Value(NumberOf(left) >= NumberOf(Sum()), _where);
        if (Accept("<")) return Value(NumberOf(left) < NumberOf(Sum()), _where);
        if (Accept(">")) return Value(NumberOf(left) > NumberOf(Sum()), _where);
        return left;
    }

    Value Sum() {
        // The loop folds from the left, so 10 - 4 - 3 is (10 - 4) - 3 = 3.
        Value left = Product();
        while (const char operation = AcceptOneOf("+-")) left = Combine(operation, left, Product());
        return left;
    }

    Value Product() {
        Value left = Unary();
        while (const char operation = AcceptOneOf("*/%")) left = Combine(operation, left, Unary());
        return left;
    }

    Value Unary() {
        // Negation is a subtraction from zero, so it also works on lists: -[1, 2] becomes [-1,
        // -2].
        if (Accept("-")) return Combine('-', Value(0.0), Unary());
        if (Accept("!")) return Value(!IsTruthy(Unary()), _where);

        Value value = Primary();
        // Selectors chain from left to right, as in a.b[0].c. A dot takes the next word literally,
        // while brackets hold a full expression.
        while (const char selector = AcceptOneOf(".[")) {
            const Value key = selector == '.' ? Value(Word()) : Conditional();
            if (selector == '[') Expect("]");
            value = Select(value, key);
        }
        return value;
    }

    Value Primary() {
        if (Accept("(")) {
            Value inner = Conditional();
            Expect(")");
            return inner;
        }
        if (Accept("[")) return ListUntil("]");
        if (Accept("'")) return Quoted();
        // Must be tested before Word, which also accepts digits and would take a number for a
        // name.
        if (!_rest.empty() && (std::isdigit(static_cast<unsigned char>(_rest[0])) || _rest[0] == '.')) return Literal();

        const std::string name = Word();
        // A word followed by a bracket is a function, even if the scope has a value of that name.
        if (Accept("(")) return Call(name, ListUntil(")").items());
        if (name == "true" || name == "false") return Value(name == "true", _where);
        // In a skipped operand a name need not exist; null stands in for it.
        if (name == "null" || _skipping) return Value();
        const Value* named = _scope.Find(name);
        if (!named) Fail(fmt::format("unknown name \"{}\"", name));
        return *named;
    }

    Value Literal() {
        double number = 0;
        // from_chars ignores the locale and stops at the first character that is not part of the
        // number, which the caller then reads on from.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) Fail("malformed number");
        _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
        return Value(number, _where);
    }

    Value Quoted() {
        // There are no escapes: the next quote ends the string, so it cannot contain one.
        const size_t end = _rest.find('\'');
        if (end == std::string_view::npos) Fail("the string never ends");
        Value text(std::string(_rest.substr(0, end)), _where);
        _rest.remove_prefix(end + 1);
        return text;
    }

    Value ListUntil(std::string_view closer) {
        Value list = Value::List(_where);
        // Allows an empty list. A comma promises another item, so "[1, ]" fails.
        if (Accept(closer)) return list;
        do {
            list.items().push_back(Conditional());
        } while (Accept(","));
        Expect(closer);
        return list;
    }

    Value Call(const std::string& name, const std::vector<Value>& arguments) const {
        // The arguments were read with skipping on and may be placeholders, so neither they nor
        // the name are checked.
        if (_skipping) return Value();
        // A function is chosen by its name and number of arguments together, so a known name with
        // the wrong number ends at the failure below.
        if (arguments.size() == 1) {
            if (name == "len") return Value(static_cast<double>(arguments[0].items().size()), _where);
            const auto function = kUnaryFunctions.find(name);
            if (function != kUnaryFunctions.end()) return Value(function->second(NumberOf(arguments[0])), _where);
        }
        if (arguments.size() == 2) {
            if (name == "min") return Value(std::min(NumberOf(arguments[0]), NumberOf(arguments[1])), _where);
            if (name == "max") return Value(std::max(NumberOf(arguments[0]), NumberOf(arguments[1])), _where);
        }
        Fail(fmt::format("no function \"{}\" takes {} argument(s)", name, arguments.size()));
    }

    Value Select(const Value& from, const Value& key) const {
        if (_skipping) return Value();
        if (from.isObject()) {
            const Value* member = from.Find(AsText(key));
            // A missing member gives null, which lets an expression test for it; a list index out
            // of range is an error instead.
            return member ? *member : Value();
        }
        const double index = NumberOf(key);
        if (!from.isList() || index < 0 || index >= static_cast<double>(from.items().size()))
            Fail(fmt::format("{} has no item {}", from.Dump(), index));
        // The cast drops the fraction, so index 1.7 picks item 1.
        return from.items()[static_cast<size_t>(index)];
    }

    /// Lists combine item by item, with each other or with a number; `+` joins texts.
    Value Combine(char operation, const Value& left, const Value& right) const {
        if (_skipping) return Value();
        // Tested before the lists, so a text plus a list gives one text rather than a list of
        // texts.
        if (operation == '+' && (left.isString() || right.isString()))
            return Value(AsText(left) + AsText(right), _where);
        if (left.isList() || right.isList()) {
            Value list = Value::List(_where);
            // [1, 2] * 3 gives [3, 6], and [1, 2] + [10, 20] gives [11, 22]. With two lists the
            // left one sets the length: Select fails if the right one is shorter, and further
            // items of a longer one are not used. Nested lists are handled by the recursion.
            for (size_t i = 0; i < (left.isList() ? left : right).items().size(); ++i) {
                const Value index(static_cast<double>(i));
                list.items().push_back(Combine(operation, left.isList() ? Select(left, index) : left,
                                               right.isList() ? Select(right, index) : right));
            }
            return list;
        }

        const double a = NumberOf(left);
        const double b = NumberOf(right);
        if (operation == '+') return Value(a + b, _where);
        if (operation == '-') return Value(a - b, _where);
        if (operation == '*') return Value(a * b, _where);
        // Reached for `/` and `%` alike.
        if (b == 0) Fail("division by zero");
        // The remainder takes the sign of the left side: -7 % 3 is -1.
        return Value(operation == '/' ? a / b : std::fmod(a, b), _where);
    }

    double NumberOf(const Value& value) const {
        // Skipped operands may be null, so they count as 0 instead of failing.
        if (_skipping) return 0;
        if (!value.isNumber()) Fail(fmt::format("{} is not a number", value.Dump()));
        return value.number();
    }

    std::string Word() {
        SkipBlanks();
        const auto end = std::ranges::find_if(_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        std::string word(_rest.begin(), end);
        if (word.empty()) Fail("expected a name or a number");
        _rest.remove_prefix(word.size());
        return word;
    }

    void SkipBlanks() {
        while (!_rest.empty() && std::isspace(static_cast<unsigned char>(_rest[0]))) _rest.remove_prefix(1);
    }

    bool Accept(std::string_view token) {
        SkipBlanks();
        // Compares just the prefix, so callers must try a longer token before a shorter one that
        // begins it. Blanks are dropped even when the token does not match.
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    char AcceptOneOf(std::string_view letters) {
        for (const char& letter : letters) {
            if (Accept({&letter, 1})) return letter;
        }
        // Zero counts as false and so ends the loops that read operators.
        return '\0';
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) Fail(fmt::format("expected '{}'", token));
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw ContentError(_where, fmt::format("{} in \"{}\"", reason, _text));
    }

    std::string_view _text;
    std::string_view _rest;
    const Scope& _scope;
    const Location& _where;
    bool _skipping = false;
};

}  // namespace

const Value* Scope::Find(std::string_view name) const {
    // The innermost scope wins, so a loop's name hides an outer one of the same name.
    if (const Value* own = _names.Find(name)) return own;
    return _outer ? _outer->Find(name) : nullptr;
}

Value Evaluate(std::string_view expression, const Scope& scope, const Location& where) {
    return Evaluator(expression, scope, where).Run();
}

std::string Interpolate(std::string_view text, const Scope& scope, const Location& where) {
    std::string result;
    for (size_t start = text.find("${"); start != std::string_view::npos; start = text.find("${")) {
        // The first closing brace ends the expression, even one inside a quoted string.
        const size_t end = text.find('}', start);
        if (end == std::string_view::npos) throw ContentError(where, "\"${\" lacks its '}'");
        result += text.substr(0, start);
        result += AsText(Evaluate(text.substr(start + 2, end - start - 2), scope, where));
        // Drops the part just handled, so a `${` in an inserted value is not expanded again.
        text.remove_prefix(end + 1);
    }
    return result += text;
}

bool IsTruthy(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: return false;
        case Value::Kind::Bool: return value.flag();
        case Value::Kind::Number: return value.number() != 0;
        case Value::Kind::String: return !value.text().empty();
        case Value::Kind::List: return !value.items().empty();
        // Even an empty object is truthy, unlike an empty list or string.
        case Value::Kind::Object: return true;
    }
    return false;
}

}  // namespace Bake
