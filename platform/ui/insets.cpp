/*
 * Reads and writes insets as JSON by way of plain vectors, in the order left, top, right, bottom.
 */
#include "platform/ui/insets.h"

namespace Platform {

void JsonCodec<Insets>::Read(const Json& json, Insets& value, const FieldContext& context) {
    Vec4 sides{0};
    if (json.size() == 2) {
        Vec2 pair{0};
        FromJson(json, pair, context);
        // [10, 20] gives left and right 10, top and bottom 20.
        sides = {pair, pair};
    } else {
        FromJson(json, sides, context);
    }
    value = {sides.x, sides.y, sides.z, sides.w};
}

Json JsonCodec<Insets>::Write(const Insets& value, const FieldContext& context) {
    return ToJson(Vec4(value.left, value.top, value.right, value.bottom), context);
}

}  // namespace Platform
