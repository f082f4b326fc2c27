#pragma once

#include "framework/assets/loading/v_scene.h"
#include "framework/core/v_module.h"
#include "platform/core/event.h"

namespace Trelix {

/// Holds and drives the logic of the current scene.
class VSceneModule : public VModule {
public:
    /// After the scene's `DoStart`.
    Event<VScene&> onEnterScene;
    /// After the scene has been destroyed.
    Event<VScene&> onLeaveScene;

    /// Null between scenes, and when the scene is of another class: `currentScene<MBussinessScene>()`.
    template <class T = VScene>
    T* currentScene() const {
        return dynamic_cast<T*>(_currentScene.get());
    }

    void EnterScene(std::shared_ptr<VScene> scene);
    void LeaveCurrent();

private:
    std::shared_ptr<VScene> _currentScene;
};

}  // namespace Trelix
