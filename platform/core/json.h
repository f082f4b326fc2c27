#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// Text that is not JSON, or a value of the wrong shape.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their order and whose integers are exact to 64 bits.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    // Out of line, so that the many files that only pass values along do not each compile the variant's machinery.
    Json();
    Json(bool value);
    Json(std::int64_t value);
    Json(double value);
    Json(float value);  ///< Kept as the shortest decimal that reads back as the same float.
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array value);
    Json(Object value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Both throw `JsonError`, also for nesting deep enough to endanger the stack.
    static Json Parse(std::string_view text, bool allowComments = false);
    static Json FromBinary(std::span<const std::uint8_t> bytes);

    /// On one line unless an indent is given.
    std::string Dump(int indent = -1) const;
    std::vector<std::uint8_t> ToBinary() const;

    bool isNull() const { return _value.index() == 0; }
    bool isBool() const { return _value.index() == 1; }
    bool isInt() const { return _value.index() == 2; }
    bool isNumber() const { return isInt() || _value.index() == 3; }
    bool isString() const { return _value.index() == 4; }
    bool isArray() const { return _value.index() == 5; }
    bool isObject() const { return _value.index() == 6; }

    // Each throws `JsonError` for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);

    /// A null value for a missing member or element, so that look-ups can be chained.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Adds or replaces a member and returns it. A null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    /// Appends an element. A null value becomes an array first.
    void Push(Json value);
    /// The number of elements or members; 0 for other kinds.
    std::size_t size() const;

    bool operator==(const Json& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

}  // namespace Platform
