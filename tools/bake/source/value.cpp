/*
 * Keeps a JSON value together with the place it was written, so that a wrong type or a missing key
 * can be reported there. The typed readers check the kind through Expect, which throws a
 * ContentError through Fail. One class serves every kind, and _kind tells which of its fields
 * count. Members sit in a vector in the order written and are searched from the front, so a lookup
 * costs time in proportion to their number.
 */
#include "tools/bake/source/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

// A double holds every whole number up to 2^53, about 9.007e15, so below this limit the conversion
// to a 64-bit integer loses nothing.
constexpr double kLargestExactInteger = 9e15;

std::string_view NameOf(Value::Kind kind) {
    // Indexed by the number of the kind, so the order must follow the Kind enumeration.
    constexpr std::string_view kNames[] = {"nothing", "true or false", "a number", "a string", "a list", "an object"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace

std::string Location::ToString() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

// A flag is stored as 0 or 1 in the same field as a number; flag() turns it back.
Value::Value(bool flag, Location where) : _kind(Kind::Bool), _number(flag), _where(std::move(where)) {}

Value::Value(double number, Location where) : _kind(Kind::Number), _number(number), _where(std::move(where)) {}

Value::Value(std::string text, Location where)
    : _kind(Kind::String), _text(std::move(text)), _where(std::move(where)) {}

Value Value::List(Location where) {
    Value list;
    list._kind = Kind::List;
    list._where = std::move(where);
    return list;
}

Value Value::Object(Location where) {
    Value object = List(std::move(where));
    object._kind = Kind::Object;
    return object;
}

Value Value::FromJson(const Platform::Json& json, const Location& where) {
    if (json.isBool()) return Value(json.AsBool(), where);
    if (json.isNumber()) return Value(json.AsDouble(), where);
    if (json.isString()) return Value(json.AsString(), where);
    if (json.isNull()) return Value();

    Value result = json.isArray() ? List(where) : Object(where);
    if (json.isArray()) {
        for (const Platform::Json& item : json.AsArray()) result._items.push_back(FromJson(item, where));
    } else {
        for (const auto& [key, member] : json.AsObject()) result._members.emplace_back(key, FromJson(member, where));
    }
    return result;
}

Platform::Json Value::ToJson() const {
    if (isBool()) return flag();
    if (isString()) return _text;
    if (isNumber()) {
        // Whole numbers go out as integers, so 3.0 becomes 3 while 2.5 stays a double. Infinity
        // and NaN fail this test and stay doubles as well.
        const bool isWhole = _number == std::floor(_number) && std::abs(_number) < kLargestExactInteger;
        return isWhole ? Platform::Json(static_cast<std::int64_t>(_number)) : Platform::Json(_number);
    }
    if (isList()) {
        Platform::Json::Array array;
        for (const Value& item : _items) array.push_back(item.ToJson());
        return array;
    }
    if (isObject()) {
        Platform::Json::Object object;
        for (const auto& [key, member] : _members) object.emplace_back(key, member.ToJson());
        return object;
    }
    return {};
}

std::string Value::Dump() const {
    return ToJson().Dump();
}

bool Value::flag() const {
    Expect(Kind::Bool);
    return _number != 0;
}

double Value::number() const {
    Expect(Kind::Number);
    return _number;
}

int Value::integer() const {
    constexpr double kLimit = 2e9;
    // The limit lies below the largest 32-bit int, 2147483647, so the cast cannot overflow. 7.0
    // gives 7, while 7.5 and 3e9 are refused. number() comes first because it checks the kind.
    if (number() != std::floor(_number) || std::abs(_number) > kLimit)
        Fail(fmt::format("expected a whole number, not {}", _number));
    return static_cast<int>(_number);
}

const std::string& Value::text() const {
    Expect(Kind::String);
    return _text;
}

const std::vector<Value>& Value::items() const {
    Expect(Kind::List);
    return _items;
}

std::vector<Value>& Value::items() {
    Expect(Kind::List);
    return _items;
}

const std::vector<Value::Member>& Value::members() const {
    Expect(Kind::Object);
    return _members;
}

std::vector<Value::Member>& Value::members() {
    Expect(Kind::Object);
    return _members;
}

std::vector<float> Value::Numbers(size_t count) const {
    // With a count of 4, the number 2 gives 2, 2, 2, 2. Anything else must be a list of the exact
    // length, and an item that is no number fails at its own location.
    if (isNumber()) return std::vector<float>(count, static_cast<float>(_number));
    if (items().size() != count) Fail(fmt::format("expected {} numbers, not {}", count, _items.size()));

    std::vector<float> numbers;
    for (const Value& item : _items) numbers.push_back(static_cast<float>(item.number()));
    return numbers;
}

const Value* Value::Find(std::string_view key) const {
    // members() throws for anything but an object, so a null result can only mean that the key is
    // absent.
    const auto member = std::ranges::find(members(), key, &Member::first);
    return member == _members.end() ? nullptr : &member->second;
}

Value* Value::Find(std::string_view key) {
    // Casting const away is sound here, since this overload runs only on a value that is not
    // const.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    const Value* member = Find(key);
    // The fault is placed at the object, because an absent member has no location.
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

bool Value::FlagOr(std::string_view key, bool fallback) const {
    // The fallback stands in for an absent key only. A member of the wrong kind, null included,
    // still throws; NumberOr and TextOr behave the same way.
    const Value* member = Find(key);
    return member ? member->flag() : fallback;
}

double Value::NumberOr(std::string_view key, double fallback) const {
    const Value* member = Find(key);
    return member ? member->number() : fallback;
}

std::string Value::TextOr(std::string_view key, std::string_view fallback) const {
    const Value* member = Find(key);
    return member ? member->text() : std::string(fallback);
}

void Value::Set(std::string_view key, Value value) {
    // A replaced member keeps its place in the order and a new one goes last. Adding may move all
    // members in memory, so pointers from Find must not be kept across it.
    if (Value* present = Find(key)) {
        *present = std::move(value);
    } else {
        _members.emplace_back(key, std::move(value));
    }
}

Value Value::Take(std::string_view key) {
    const auto member = std::ranges::find(members(), key, &Member::first);
    if (member == _members.end()) return {};
    // The value is moved out before the erase, which shifts the later members over its place.
    Value taken = std::move(member->second);
    _members.erase(member);
    return taken;
}

void Value::AllowKeys(std::initializer_list<std::string_view> keys) const {
    // Checks this object's own keys and not those of nested ones. It stops at the first unknown
    // key and reports it at the location of the object.
    for (const auto& [key, member] : members()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        Fail(fmt::format("unknown key \"{}\"; expected one of: {}", key, fmt::join(keys, ", ")));
    }
}

void Value::Fail(const std::string& reason) const {
    throw ContentError(_where, reason);
}

void Value::Expect(Kind kind) const {
    // Reading the string "a" as a number reports "expected a number, not a string".
    if (_kind != kind) Fail(fmt::format("expected {}, not {}", NameOf(kind), NameOf(_kind)));
}

}  // namespace Bake
