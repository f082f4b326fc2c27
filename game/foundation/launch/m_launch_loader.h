#pragma once

#include "framework/assets/loading/v_launch_loader.h"
#include "framework/assets/loading/v_scene_load_module.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// The launch loader, which also pre-loads the panels that stay open throughout.
class MLaunchLoader final : public VLaunchLoader {
    void LoadOtherAssets() override;
};

class MSceneLoadModule final : public VSceneLoadModule {
public:
    MSceneLoadModule() : VSceneLoadModule(Make<MLaunchLoader>()) {}
};

}  // namespace Menagerie
