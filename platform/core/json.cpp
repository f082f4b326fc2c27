/*
 * Holds one JSON value as a variant and gives checked access to it. The As functions throw
 * JsonError for the wrong kind, while Find and the index operators answer a miss with a null
 * pointer or a shared null value. Set and Push turn a null into an object or a list, so a document
 * can be built from an empty value.
 */
#include "platform/core/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

const Json kNull;

// Widening 0.1f directly would give 0.10000000149011612. Going through the shortest text that
// still identifies the float gives the double 0.1, which narrows back to the same float.
double ShortestDecimal(float value) {
    char digits[32];
    double result = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, result);
    return result;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(float value) : _value(ShortestDecimal(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Object value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both go through a temporary, because the new value may be a part of the old one.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    // In json = std::move(*json.Find("a")), assigning directly would destroy the object that holds
    // the source during the move.
    auto value = std::move(other._value);
    _value = std::move(value);
    return *this;
}

void Json::ThrowExpected(std::string_view kind) const {
    // Indexed by the variant's index, so the order must follow that of its alternatives.
    constexpr const char* kKinds[] = {"null",   "true or false", "a whole number", "a number",
                                      "a text", "a list",        "an object"};
    throw JsonError(fmt::format("expected {}, found {}", kind, kKinds[_value.index()]));
}

bool Json::AsBool() const {
    if (!isBool()) ThrowExpected("true or false");
    return std::get<bool>(_value);
}

std::int64_t Json::AsInt64() const {
    if (isInt()) return std::get<std::int64_t>(_value);
    const double* number = std::get_if<double>(&_value);
    // 3.0 passes and 2.5 does not. NaN fails the first comparison, as it equals nothing, and
    // infinity fails the second. The limit lies below 2^63, so the cast cannot overflow.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > 9e18) ThrowExpected("a whole number");
    return static_cast<std::int64_t>(*number);
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw JsonError(fmt::format("{} does not fit in 32 bits", value));
    return static_cast<int>(value);
}

double Json::AsDouble() const {
    if (!isNumber()) ThrowExpected("a number");
    return isInt() ? static_cast<double>(std::get<std::int64_t>(_value)) : std::get<double>(_value);
}

float Json::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Without the clamp 1e300 would be out of range for the cast; it becomes the largest float
    // instead.
    return static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest));
}

const std::string& Json::AsString() const {
    if (!isString()) ThrowExpected("a text");
    return std::get<std::string>(_value);
}

const Json::Array& Json::AsArray() const {
    if (!isArray()) ThrowExpected("a list");
    return std::get<Array>(_value);
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    if (!isObject()) ThrowExpected("an object");
    return std::get<Object>(_value);
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    if (!isObject()) return nullptr;
    for (const auto& [name, value] : AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : kNull;
}

const Json& Json::operator[](std::size_t index) const {
    // A miss gives kNull, so lookups can be chained without checking each step.
    return isArray() && index < size() ? AsArray()[index] : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    if (isNull()) _value = Object{};
    // An existing member is replaced where it stands and keeps its position. On a text or a number
    // Find gives null, and AsObject below then throws.
    if (Json* member = Find(key)) return *member = std::move(value);
    return AsObject().emplace_back(key, std::move(value)).second;
}

void Json::Erase(std::string_view key) {
    if (isObject()) std::erase_if(AsObject(), [key](const auto& member) { return member.first == key; });
}

void Json::Push(Json value) {
    if (isNull()) _value = Array{};
    AsArray().push_back(std::move(value));
}

std::size_t Json::size() const {
    if (isArray()) return AsArray().size();
    return isObject() ? AsObject().size() : 0;
}

bool Json::operator==(const Json& other) const {
    // The variant compares kinds first, so 1 and 1.0 would differ without this. Elements are
    // compared by this operator too, so [1] equals [1.0].
    if (isNumber() && other.isNumber() && isInt() != other.isInt()) return AsDouble() == other.AsDouble();
    return _value == other._value;
}

}  // namespace Platform
