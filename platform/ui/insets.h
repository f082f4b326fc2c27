#pragma once

#include "platform/core/fields.h"

namespace Platform {

/// Distances inwards from the four sides. In JSON: one number, [sideways, upright] or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
    bool operator==(const Insets&) const = default;
};

template <>
struct JsonCodec<Insets> {
    static void Read(const Json& json, Insets& value, const FieldContext& context);
    static Json Write(const Insets& value, const FieldContext& context);
};

}  // namespace Platform
