#pragma once

#include "framework/assets/loading/v_scene_loader.h"
#include "framework/tables/zoo_tables.h"
#include "game/zoo/scene/held_assets.h"

namespace Menagerie {

/// Loads the zoo, and holds every template of which the scene takes instances without waiting.
class MBussinessSceneLoader final : public VSceneLoader {
public:
    explicit MBussinessSceneLoader(const SceneRowData& rowData);

    static std::string SceneElementAtlasPath();
    static void PreLoadMusic();

    const SceneRowData& rowData() const { return _rowData; }

    void DoDestroy() override;

private:
    void PostLoad() override;
    void HoldModels();
    static void PreLoadPanels();

    SceneRowData _rowData;
    HeldAssets _assets;
};

}  // namespace Menagerie
