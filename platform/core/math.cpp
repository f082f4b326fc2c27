/*
 * Turns hex text into colours and does the arithmetic on numbers, angles, vectors and rotations.
 * The conversions to int all end in TruncateToInt, which alone deals with NaN and the limits of
 * int. The rotation functions agree that a matrix's columns are the turned x, y and z axes:
 * ToEuler reads them, LookRotation builds them and ComposeMatrix scales them.
 */
#include "platform/core/math.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace Platform {
namespace {

constexpr float kShortestVector = 1e-5f;

/// Into 0..360, with rounding noise around 0 reading as 0 and not as 360.
float WrapDegrees(double radians) {
    const double degrees = glm::degrees(radians);
    if (std::abs(degrees) < 1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view hex) {
    // Doubles each digit, so "#f80" is parsed as "#ff8800"; the '#' is checked in that second
    // call.
    if (hex.size() == 4) return Parse(std::string{hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]});
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    if (std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (hex.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 middle = matrix * Vec4(center(), 1);
    Vec3 reach(0);
    // Each turned axis adds its absolute share of the half size, which covers all eight corners
    // without visiting them. Half sizes 1, 2, 3 turned 90 degrees about y reach 3, 2, 1.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (size()[axis] / 2);
    return {middle - reach, middle + reach};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int SaturatingAdd(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

float DeltaAngle(float from, float to) {
    // glm::mod takes the sign of the divisor, so this lies in 0..360: from 10 to 350 gives 340,
    // returned as -20.
    const float turn = glm::mod(to - from, 360.0f);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestVector ? vector / length : kZero;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is the turned forward axis; its horizontal length is the cosine of x, never
    // negative, so x comes out within 90 degrees of level before wrapping.
    const double cosX = std::hypot(m[2][0], m[2][2]);
    const double x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    if (cosX < 1e-5) return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {WrapDegrees(x), WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so x comes from a world axis well away from z, which
    // keeps this cross product from vanishing too.
    if (x == kZero) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? -kForward : kUp));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product above 1, where acos would give NaN.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return degrees <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / degrees);
}

Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Platform
