/*
 * Stores named shader values of several types in a flat list and converts them from and to JSON.
 * The getters search by name and return the fallback, or null for a texture, when the name is
 * missing or holds a type they do not accept. JSON carries no type names, so reading picks the
 * type from the form of each value, and some getters accept a second type to make up for that.
 */
#include "platform/render/shader_values.h"

#include "platform/render/texture.h"

namespace Platform {
namespace {

template <class T>
T ReadAs(const Json& json, const FieldContext& context) {
    T value{};
    FromJson(json, value, context);
    return value;
}

}  // namespace

// Find gives null for a missing name and get_if passes null on, so a missing name and a wrong type
// end alike. A stored float is not rounded but gives the fallback.
int ShaderValues::GetInt(std::string_view name, int fallback) const {
    const int* value = std::get_if<int>(Find(name));
    return value ? *value : fallback;
}

float ShaderValues::GetFloat(std::string_view name, float fallback) const {
    const Value* value = Find(name);
    // A whole number in JSON, such as 2, is stored as an int and must still serve as a float.
    if (const int* integer = std::get_if<int>(value)) return static_cast<float>(*integer);
    const float* number = std::get_if<float>(value);
    return number ? *number : fallback;
}

Color ShaderValues::GetColor(std::string_view name, const Color& fallback) const {
    const Value* value = Find(name);
    // A color written as an array in JSON is stored as a vector. The reverse does not hold:
    // GetVector ignores a stored color.
    if (const Vec4* vector = std::get_if<Vec4>(value)) return {vector->r, vector->g, vector->b, vector->a};
    const Color* color = std::get_if<Color>(value);
    return color ? *color : fallback;
}

Vec4 ShaderValues::GetVector(std::string_view name, Vec4 fallback) const {
    const Vec4* value = std::get_if<Vec4>(Find(name));
    return value ? *value : fallback;
}

std::shared_ptr<Texture> ShaderValues::GetTexture(std::string_view name) const {
    const auto* value = std::get_if<std::shared_ptr<Texture>>(Find(name));
    return value ? *value : nullptr;
}

void ShaderValues::Set(std::string_view name, Value value) {
    const auto found = std::find_if(_values.begin(), _values.end(), [&](auto& entry) { return entry.first == name; });
    if (found == _values.end()) {
        _values.emplace_back(name, std::move(value));
    } else {
        // The new value may have another type than the old one, and the entry keeps its place.
        found->second = std::move(value);
    }
}

// The pointer is valid only until the next Set, which can move the entries.
const ShaderValues::Value* ShaderValues::Find(std::string_view name) const {
    for (const auto& [key, value] : _values) {
        if (key == name) return &value;
    }
    return nullptr;
}

void JsonCodec<ShaderValues>::Read(const Json& json, ShaderValues& values, const FieldContext& context) {
    // Null leaves the values as they are, and names that an object does not mention are kept as
    // well.
    if (json.isNull()) return;
    for (const auto& [name, value] : json.AsObject()) {
        // Comes before the general number test, so that 3 stays an int and 3.5 becomes a float.
        if (value.isInt()) {
            values.SetInt(name, value.AsInt());
        } else if (value.isNumber()) {
            values.SetFloat(name, value.AsFloat());
        } else if (value.isArray()) {
            values.SetVector(name, ReadAs<Vec4>(value, context));
        } else if (value.isString() && Color::Parse(value.AsString())) {
            // Any string that parses as a color is one; only the others are read as textures.
            values.SetColor(name, ReadAs<Color>(value, context));
        } else {
            values.SetTexture(name, ReadAs<std::shared_ptr<Texture>>(value, context));
        }
    }
}

Json JsonCodec<ShaderValues>::Write(const ShaderValues& values, const FieldContext& context) {
    Json json = Json::Object{};
    for (const auto& [name, value] : values._values) {
        json.Set(name, std::visit([&](const auto& held) { return ToJson(held, context); }, value));
    }
    return json;
}

}  // namespace Platform
