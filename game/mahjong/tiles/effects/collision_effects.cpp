/*
 * Runs effects that take their template and lifetime from a table row and end themselves. The
 * constructor starts the dead timer, DoUpdate polls it, and teardown goes through DoDestroy. The
 * aim effect also changes sorting orders and the game's time scale, and its DoDestroy puts both
 * back, so an early end leaves neither behind.
 */
#include "game/mahjong/tiles/effects/collision_effects.h"

#include "framework/core/v.h"
#include "framework/tables/row_bases.h"
#include "game/foundation/constants/e_layer.h"
#include "game/mahjong/level/m_time_scale.h"
#include "game/mahjong/level/mahjong_asset_define.h"
#include "platform/anim/tween.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

/// Above the guide's mask.
constexpr int kAimSortingRise = 5010;

constexpr float kSlowMotionDelay = 0.1f;
constexpr float kFirstTimeScale = 0.6f;
constexpr float kLastTimeScale = 0.2f;
/// On the clock that it slows.
constexpr float kSlowMotionSeconds = 1;

}  // namespace

CollisionEffect::CollisionEffect(int effectKey) : CollisionEffect(V::RowData<EffectRowBase>(effectKey)) {}

// A null row still builds the object, with an empty path and a lifetime of 0.
CollisionEffect::CollisionEffect(const EffectRowBase* row)
    : VSyncGameObject(row ? row->resPath : std::string()), _deadTimer(row ? row->lastTime : 0) {
    if (_gameobject) _gameobject->SetLayerOfTree(ELayer::MahjongEffect);
}

void CollisionEffect::DoUpdate() {
    VSyncGameObject::DoUpdate();
    if (_deadTimer.IsExpired()) Destroy();
}

MSunShineEffect::MSunShineEffect() : CollisionEffect(MahjongAssetDefine::EFFECT_SUNSHINE) {}

AimCardEffect::AimCardEffect(bool isSlow) : CollisionEffect(MahjongAssetDefine::EFFECT_BOMB), _isSlow(isSlow) {}

void AimCardEffect::OnCreate() {
    CollisionEffect::OnCreate();
    if (!_gameobject) {
        Log::Error("AimCardEffect transform is null.");
        return;
    }

    // The orders are recorded before they are raised, or ResetObjectOrder would have the raised
    // ones to go back to. One rise for all keeps their relation: 3 and 4 become 5013 and 5014.
    _mRenderOrderRecord = MRenderOrderRecord(_gameobject->GetAllInChildren<Drawable>(Search::IncludeInactive));
    for (const Ref<Drawable>& render : _mRenderOrderRecord.Renders()) {
        render->SetSortingOrder(render->sortingOrder() + kAimSortingRise);
    }
    if (_isSlow) Delay(*this, kSlowMotionDelay, [this] { BeginSlowMotion(); });
}

void AimCardEffect::BeginSlowMotion() {
    // Set together with the first change of scale, so that DoDestroy knows there is something to
    // undo.
    _isSlowing = true;
    MTimeScale::ChangeTimeScale(ETimeScaleFactor::MahjGame, kFirstTimeScale);
    // The level may go on, at full speed, before the dip is over.
    const auto slowDown = [](float scale) {
        if (Time::timeScale() != 1) MTimeScale::ChangeTimeScale(ETimeScaleFactor::MahjGame, scale);
    };
    TweenValue(*this, kFirstTimeScale, kLastTimeScale, kSlowMotionSeconds, slowDown).OnComplete([this] {
        EndSlowMotion();
    });
}

void AimCardEffect::EndSlowMotion() {
    // The exchange lets this act once per dip, although both the tween's end and DoDestroy call
    // it. An effect that never slowed the clock leaves it alone.
    if (std::exchange(_isSlowing, false)) MTimeScale::ChangeTimeScale(ETimeScaleFactor::MahjGame, 1, /*IsReset=*/true);
}

void AimCardEffect::DoDestroy() {
    EndSlowMotion();
    _mRenderOrderRecord.ResetObjectOrder();
    CollisionEffect::DoDestroy();
}

}  // namespace Menagerie::MahjPlayGameLogic
