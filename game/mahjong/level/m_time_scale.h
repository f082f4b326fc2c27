#pragma once

#include "game/foundation/menagerie.h"

namespace Menagerie {

/// Who changes the time scale.
enum class ETimeScaleFactor { None, MahjGame };

namespace MTimeScale {

/// With `IsReset` it acts only for whoever changed the scale last, so that nobody ends another's slow motion.
void ChangeTimeScale(ETimeScaleFactor factor, float scale, bool IsReset = false);

}  // namespace MTimeScale
}  // namespace Menagerie
