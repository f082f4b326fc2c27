#pragma once

#include "game/foundation/menagerie.h"
#include "platform/ui/label.h"

namespace Menagerie::MTextExpand {

/// Counts a label's money figure from one amount to another, on unscaled time. The latest call always has the last
/// word.
void DoFormatDollar(Label& text, int beginvalue, int endvalue, float duration);

}  // namespace Menagerie::MTextExpand
