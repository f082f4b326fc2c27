/*
 * Gives a wrapper its object at construction and settles at destruction who disposes of it. Which
 * of the two extra handles is set records where the object came from, and `DoDestroy` picks its
 * path by that.
 */
#include "framework/assets/objects/v_sync_game_object.h"

#include "framework/assets/v_load_module.h"
#include "framework/core/v.h"
#include "platform/core/log.h"

namespace Trelix {

VSyncGameObject::VSyncGameObject(Ref<Node> object, Given given) : _specifyGameObject(object) {
    _gameobject = object;
    if (object) return;

    if (given == Given::Required) Log::Error("指定的GameObject为空.");
    WrapEmptyObject();
}

VSyncGameObject::VSyncGameObject(const std::string& bundlePath) {
    if (bundlePath.empty()) {
        Log::Error("请指定资源地址!");
        WrapEmptyObject();
    } else {
        _gameobject = V::LoadModule().GetInstance(bundlePath);
    }
}

void VSyncGameObject::WrapEmptyObject() {
    _gameobject = _tempGameObject = Node::Create("GameObject");
}

void VSyncGameObject::DoDestroy() {
    if (_tempGameObject) {
        _tempGameObject->Destroy();
    } else if (_gameobject && !_specifyGameObject) {
        V::LoadModule().RetrieveInstance(_gameobject, isDirty());
    }
    // Cleared before the base runs, which therefore finds `_gameobject` empty; a repeated call
    // finds nothing to destroy or hand back.
    _gameobject = _tempGameObject = _specifyGameObject = nullptr;
    VGameObject::DoDestroy();
}

}  // namespace Trelix
