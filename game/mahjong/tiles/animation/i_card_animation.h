#pragma once

#include "game/foundation/menagerie.h"
#include "platform/anim/tween.h"

namespace Menagerie::MahjPlayGameLogic {

enum class ECardAnim {
    Start,  ///< Drops onto the board.
    Shake,
    Leave,  ///< Shrinks away and is destroyed.
};

/// Shakes a tile that was tapped while it is not free.
class ICardAnimation : private Owner {
public:
    /// However often it is asked during a shake, one more follows.
    void Shake(Ref<Node> go);
    void Stop();

private:
    void ShakeCompleted();

    Ref<Node> _go;
    Tween _shake;
    bool _hasNextShake = false;
};

}  // namespace Menagerie::MahjPlayGameLogic
