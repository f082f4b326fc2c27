#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/component.h"

namespace Platform {

/// A new, unattached component of the class registered under that name, or null.
std::unique_ptr<Component> MakeComponent(std::string_view name);
/// A new, unattached component of the same class, or null when that class is not registered.
std::unique_ptr<Component> MakeComponentLike(const Component& component);

}  // namespace Platform
