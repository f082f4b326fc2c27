#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/core/text.h"

namespace Testing {

/// The value at a path as a warning names it, such as "_playerSegment._conditionList[0]".
inline Platform::Json& At(Platform::Json& json, std::string_view path) {
    Platform::Json* at = &json;
    for (const std::string& step : Platform::Text::Split(Platform::Text::Replace(std::string(path), "[", ".["), '.')) {
        at = step.starts_with('[') ? &at->AsArray().at(std::stoul(step.substr(1))) : at->Find(step);
        if (!at) throw std::runtime_error(fmt::format("the document has no {}", path));
    }
    return *at;
}

}  // namespace Testing
