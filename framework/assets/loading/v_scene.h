#pragma once

#include "framework/core/v_logic.h"

namespace Trelix {

class VSceneLoader;

/// The logic of one scene. The scene module starts it when its loader is done, drives it, and destroys it when the
/// next loading begins.
class VScene : public VLogic {
public:
    explicit VScene(std::shared_ptr<VSceneLoader> sceneLoader) : _sceneLoader(std::move(sceneLoader)) {}

    void DoDestroy() override {
        _sceneLoader = nullptr;
        VLogic::DoDestroy();
    }

protected:
    std::shared_ptr<VSceneLoader> _sceneLoader;
};

class VSingleScene : public VScene {
public:
    using VScene::VScene;
};

}  // namespace Trelix
