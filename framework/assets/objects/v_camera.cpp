#include "framework/assets/objects/v_camera.h"

#include "platform/render/camera.h"

namespace Trelix {

VCamera::VCamera(const Ref<Camera>& camera)
    : VSyncGameObject(camera ? Ref<Node>(camera->node()) : Ref<Node>()),
      _camera(camera ? camera : _gameobject->Add<Camera>()) {}

void VCamera::DoDestroy() {
    if (_camera && !specifyGameObject()) _camera->DestroyNow();
    _camera = nullptr;
    VSyncGameObject::DoDestroy();
}

}  // namespace Trelix
