#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace Platform {

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Straight (not premultiplied) colour, each channel 0..1. In JSON: "#rrggbb", "#rrggbbaa" or a list of numbers.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static std::optional<Color> Parse(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An axis-aligned rectangle from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0}, max{0};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    /// The smallest axis-aligned box around this one once it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
bool Approximately(float a, float b);

// These saturate at the ends of `int` and give 0 for NaN. Rounding is half to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
int SaturatingAdd(int a, int b);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// The direction of a vector, or zero when it is too short to have one.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Rotates about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
/// The rotation that turns +z to `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Scales, then rotates, then translates.
Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale);

}  // namespace Platform
