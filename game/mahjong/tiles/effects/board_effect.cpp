/*
 * Loads the template that an Effect row names, then plays the effect or gives it up.
 */
#include "game/mahjong/tiles/effects/board_effect.h"

#include "framework/core/v.h"
#include "framework/tables/row_bases.h"
#include "platform/core/log.h"

namespace Menagerie::MahjPlayGameLogic {

BoardEffect::BoardEffect(int effectKey, int layer) : _effectKey(effectKey) {
    _gameobject->SetLayer(layer);
    const EffectRowBase* row = V::RowData<EffectRowBase>(effectKey);
    // Kept so that DoUpdate can tell a load that was never started from one still under way; the
    // latter takes neither branch and waits.
    _hasTemplate = row && !row->resPath.empty();
    if (_hasTemplate) LoadGameObject(row->resPath);
}

void BoardEffect::DoUpdate() {
    VAsyncGameObject::DoUpdate();
    if (asyncGameObject() && isComplete()) {
        Play();
    } else if (asyncGameObject() || hasLoadFailed() || !_hasTemplate) {
        Log::Error("The effect {} cannot be shown", _effectKey);
        Skip();
        Destroy();
    }
}

}  // namespace Menagerie::MahjPlayGameLogic
