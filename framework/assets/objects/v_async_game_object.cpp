#include "framework/assets/objects/v_async_game_object.h"

#include "framework/assets/v_load_module.h"
#include "framework/core/v.h"

namespace Trelix {

void VAsyncGameObject::LoadGameObject(std::string bundlePath, bool force) {
    if (bundlePath == _asyncBundlePath && !force) return;

    if (_asyncGameObject) {
        CleanGameObject();
        onAsyncGameObjectUpdate.Raise(*this);
    }
    if (!bundlePath.empty()) _asyncBundlePath = std::move(bundlePath);
    _requestAsyncLoad = !_asyncBundlePath.empty();
    _hasLoadFailed = false;
}

void VAsyncGameObject::DoUpdate() {
    VSyncGameObject::DoUpdate();
    if (!std::exchange(_requestAsyncLoad, false) || _asyncBundlePath.empty() || isDestroyed()) return;

    const auto onArrived = [this](const std::string& path, Ref<Node> instance) { OnInstanceArrived(path, instance); };
    V::LoadModule().GetInstance(_asyncBundlePath, {*this, onArrived});
}

void VAsyncGameObject::OnInstanceArrived(const std::string& bundlePath, Ref<Node> instance) {
    if (!instance) {
        if (bundlePath == _asyncBundlePath) _hasLoadFailed = true;
        return;
    }
    // A path that was asked for twice arrives twice.
    if (bundlePath != _asyncBundlePath || _asyncGameObject || !_gameobject) {
        V::LoadModule().RetrieveInstance(instance);
        return;
    }

    _asyncGameObject = instance;
    InitGameObject();
    onAsyncGameObjectUpdate.Raise(*this);
}

void VAsyncGameObject::InitGameObject() {
    _asyncGameObject->SetLayerOfTree(_gameobject->layer());
    _asyncGameObject->SetParent(_gameobject);
    _asyncGameObject->ResetLocalPose();
}

void VAsyncGameObject::CleanGameObject() {
    if (_asyncGameObject) V::LoadModule().RetrieveInstance(_asyncGameObject, isDirty());
    _asyncGameObject = nullptr;
    _asyncBundlePath.clear();
}

void VAsyncGameObject::DoDestroy() {
    onAsyncGameObjectUpdate.Clear();
    if (_asyncGameObject) CleanGameObject();
    VSyncGameObject::DoDestroy();
}

}  // namespace Trelix
