#include "framework/assets/loading/v_scene_module.h"

namespace Trelix {

void VSceneModule::EnterScene(std::shared_ptr<VScene> scene) {
    if (!scene) return;

    _currentScene = scene;
    scene->DoStart();
    AddToDirveList(scene);
    onEnterScene.Raise(*scene);
}

void VSceneModule::LeaveCurrent() {
    const std::shared_ptr<VScene> scene = _currentScene;
    if (!scene) return;

    RemoveFromDirveList(scene);
    scene->Destroy();
    _currentScene = nullptr;
    onLeaveScene.Raise(*scene);
}

}  // namespace Trelix
