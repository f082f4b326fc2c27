/*
 * Loads an effect, lets the current scene, if any, recover its sprites once it has arrived, and
 * only then starts the timer that destroys it.
 */
#include "game/zoo/scene/m_open_zoo_effect.h"

#include "game/zoo/scene/m_bussiness_scene.h"

namespace Menagerie {

MOpenZooEffect::MOpenZooEffect(std::string path, float seconds) : _requestDuration(seconds) {
    LoadGameObject(std::move(path));
}

void MOpenZooEffect::InitGameObject() {
    VAsyncGameObject::InitGameObject();
    if (const MBussinessScene* scene = MBussinessScene::Current()) scene->RecoverSprites(*asyncGameObject());
    Delay(*this, _requestDuration, [this] { Destroy(); }).Scaled();
}

}  // namespace Menagerie
