#pragma once

#include "framework/assets/objects/v_sync_game_object.h"
#include "framework/core/v_timer.h"
#include "game/foundation/menagerie.h"
#include "game/foundation/tools/m_render_order_record.h"

namespace Trelix {
struct EffectRowBase;
}

namespace Menagerie::MahjPlayGameLogic {

/// A full-screen effect that shows at once, from the pool, for its row's `lastTime`. Without its template it has no
/// `gameobject`.
class CollisionEffect : public VSyncGameObject {
public:
    void DoUpdate() override;

protected:
    explicit CollisionEffect(int effectKey);

private:
    explicit CollisionEffect(const EffectRowBase* row);

    VTimer _deadTimer;
};

/// The light of a matched sunshine pair.
class MSunShineEffect : public CollisionEffect {
public:
    MSunShineEffect();
};

/// The burst of the matched target pair.
class AimCardEffect : public CollisionEffect {
public:
    /// With `isSlow` the game clock dips for a moment.
    explicit AimCardEffect(bool isSlow);

    void DoDestroy() override;

private:
    void OnCreate() override;
    void BeginSlowMotion();
    void EndSlowMotion();

    MRenderOrderRecord _mRenderOrderRecord;
    bool _isSlow;
    bool _isSlowing = false;
};

}  // namespace Menagerie::MahjPlayGameLogic
