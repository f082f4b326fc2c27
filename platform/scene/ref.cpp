/*
 * Numbers scene objects from a counter kept in the runtime, raised before use so that the first id
 * is 1, and throws when an empty handle is used.
 */
#include "platform/scene/ref.h"

#include <stdexcept>

#include "platform/core/runtime.h"
#include "platform/core/text.h"

namespace Platform {
namespace {

struct ObjectIds {
    int last = 0;
};

}  // namespace

SceneObject::SceneObject() : _id(++Runtime::Get<ObjectIds>().last) {}

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("used a missing or destroyed " + Text::Replace(Text::ClassName(type), "*", ""));
}

}  // namespace Platform
