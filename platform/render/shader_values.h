#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/fields.h"

namespace Platform {

class Texture;

/// Named values for a shader. Reading one that is missing, or of another kind, gives the fallback.
/// In JSON an object of numbers, "#colours", lists of four numbers and texture paths.
class ShaderValues {
public:
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    int GetInt(std::string_view name, int fallback = 0) const;
    /// Also reads an integer.
    float GetFloat(std::string_view name, float fallback = 0) const;
    /// Also reads a vector.
    Color GetColor(std::string_view name, const Color& fallback = kWhite) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

private:
    friend struct JsonCodec<ShaderValues>;
    using Value = std::variant<int, float, Color, Vec4, std::shared_ptr<Texture>>;

    void Set(std::string_view name, Value value);
    const Value* Find(std::string_view name) const;

    std::vector<std::pair<std::string, Value>> _values;
};

template <>
struct JsonCodec<ShaderValues> {
    static void Read(const Json& json, ShaderValues& values, const FieldContext& context);
    static Json Write(const ShaderValues& values, const FieldContext& context);
};

}  // namespace Platform
