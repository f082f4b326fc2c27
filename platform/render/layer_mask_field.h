#pragma once

#include <string_view>

#include "platform/core/fields.h"
#include "platform/scene/node.h"

namespace Platform {

/// Visits a layer mask, which content writes as a list of layer numbers.
void LayerMaskField(FieldVisitor& field, std::string_view name, LayerMask& mask);

}  // namespace Platform
