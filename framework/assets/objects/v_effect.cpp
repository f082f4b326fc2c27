#include "framework/assets/objects/v_effect.h"

#include "framework/core/v.h"
#include "framework/tables/row_bases.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Trelix {
namespace {

constexpr float kUntilStopped = -1;
constexpr float kForwardNudge = 0.0000001f;

}  // namespace

VEffect::VEffect(int effectKey, bool autoDestroy, Ref<Node> parent)
    : VAsyncGameObject(parent), _rowData(V::RowData<EffectRowBase>(effectKey)), _autoDestroy(autoDestroy) {
    if (_rowData) LoadGameObject(_rowData->resPath);
}

void VEffect::InitGameObject() {
    VAsyncGameObject::InitGameObject();
    Node& instance = *asyncGameObject();
    instance.SetLocalPosition(instance.forward() * kForwardNudge);
    instance.SetActive(false);
    if (_needPlay) Play();
}

void VEffect::Play() {
    if (RefuseWhenDestroyed()) return;

    _needPlay = true;
    if (_rowData && asyncGameObject() && !_delayTimer) _delayTimer.emplace(_rowData->delayTime);
}

void VEffect::Stop() {
    if (RefuseWhenDestroyed()) return;

    _needPlay = false;
    if (!_rowData) return;

    _delayTimer.reset();
    _playingTime = 0;
    if (_autoDestroy) {
        Destroy();
    } else if (asyncGameObject()) {
        asyncGameObject()->SetActive(false);
    }
}

void VEffect::DoUpdate() {
    VAsyncGameObject::DoUpdate();
    if (!_rowData) return;

    if (_rowData->lastTime != kUntilStopped && _playingTime >= _rowData->lastTime) Stop();
    if (!_delayTimer || !_delayTimer->IsExpired()) return;

    if (asyncGameObject()) asyncGameObject()->SetActive(true);
    _playingTime += Time::deltaTime();
}

void VEffect::DoDestroy() {
    _rowData = nullptr;
    _delayTimer.reset();
    VAsyncGameObject::DoDestroy();
}

bool VEffect::RefuseWhenDestroyed() const {
    if (isDestroyed()) Log::Warning("特效已经销毁,无法再操作……");
    return isDestroyed();
}

}  // namespace Trelix
