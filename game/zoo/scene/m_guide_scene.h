#pragma once

#include "framework/assets/loading/v_scene.h"
#include "framework/assets/loading/v_scene_loader.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// Loads a scene for `MGuideScene`, with its music and panels.
class MGuideSceneLoader final : public VSceneLoader {
public:
    explicit MGuideSceneLoader(std::string sceneBundlePath) : VSceneLoader(std::move(sceneBundlePath)) {}

private:
    void PostLoad() override;
};

/// A scene of nothing but the zoo's music and the currency bar, for `ESceneKey::guide`. The game does not launch it:
/// its guide plays in the zoo.
class MGuideScene final : public VScene {
public:
    using VScene::VScene;

    void DoStart() override;
    void DoDestroy() override;
};

}  // namespace Menagerie
