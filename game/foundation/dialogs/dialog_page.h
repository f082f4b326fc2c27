#pragma once

#include <string>

#include "game/foundation/menagerie.h"
#include "platform/core/math.h"

namespace Menagerie {

/// One page of a speech bubble.
struct DialogPage {
    static constexpr Vec2 kUsualSize{867, 516};

    std::string text;
    Vec2 bubbleSize = kUsualSize;

    /// From a text of the form "width|height~words". One without a readable size is logged and gets the fallback.
    static DialogPage FromText(int textID, Vec2 fallbackSize = kUsualSize);
};

}  // namespace Menagerie
