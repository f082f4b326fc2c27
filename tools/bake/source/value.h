#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/json.h"

namespace Bake {

/// A line of a source file. Line 0 stands for the file as a whole.
struct Location {
    std::string file;
    int line = 0;

    std::string ToString() const;
};

/// A fault in the content. The baker reports it and goes on with the next source.
class ContentError : public std::runtime_error {
public:
    ContentError(Location where, const std::string& reason) : std::runtime_error(reason), _where(std::move(where)) {}

    const Location& where() const { return _where; }

private:
    Location _where;
};

/// A JSON value that knows where it was written. Reading it as what it is not throws a `ContentError`.
class Value {
public:
    enum class Kind { Null, Bool, Number, String, List, Object };
    using Member = std::pair<std::string, Value>;

    Value() = default;
    explicit Value(bool flag, Location where = {});
    explicit Value(double number, Location where = {});
    explicit Value(std::string text, Location where = {});
    explicit Value(const char* text, Location where = {}) : Value(std::string(text), std::move(where)) {}
    static Value List(Location where = {});
    static Value Object(Location where = {});

    /// Reads JSON that may have comments, bare keys, single quotes and trailing commas.
    static Value Parse(std::string_view text, const std::string& file);
    static Value FromJson(const Platform::Json& json, const Location& where);
    Platform::Json ToJson() const;
    /// Compact JSON, free of locations: good as a cache key.
    std::string Dump() const;

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::Null; }
    bool isBool() const { return _kind == Kind::Bool; }
    bool isNumber() const { return _kind == Kind::Number; }
    bool isString() const { return _kind == Kind::String; }
    bool isList() const { return _kind == Kind::List; }
    bool isObject() const { return _kind == Kind::Object; }
    const Location& where() const { return _where; }

    bool flag() const;
    double number() const;
    int integer() const;
    const std::string& text() const;
    const std::vector<Value>& items() const;
    std::vector<Value>& items();
    /// In the order written.
    const std::vector<Member>& members() const;
    std::vector<Member>& members();
    /// A list of exactly `count` numbers; one number stands for all of them.
    std::vector<float> Numbers(size_t count) const;

    /// Null when the key is absent.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// A member that must be there.
    const Value& operator[](std::string_view key) const;
    bool FlagOr(std::string_view key, bool fallback) const;
    double NumberOr(std::string_view key, double fallback) const;
    std::string TextOr(std::string_view key, std::string_view fallback) const;

    void Set(std::string_view key, Value value);
    /// Removes a member and returns it; a null value when the key is absent.
    Value Take(std::string_view key);

    /// Refuses any other key, so that a misspelt one does not pass unseen.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    double _number = 0;
    std::string _text;
    std::vector<Value> _items;
    std::vector<Member> _members;
    Location _where;
};

}  // namespace Bake
