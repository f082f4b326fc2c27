#pragma once

#include <string>

#include "game/foundation/menagerie.h"
#include "platform/core/math.h"

namespace Menagerie {

/// One page of a speech bubble.
struct DialogPage {
    std::string text;
    Vec2 bubbleSize{867, 516};

    /// From a text of the form "width|height~words". One without a readable size is logged and keeps the default.
    static DialogPage FromText(int textID);
};

}  // namespace Menagerie
