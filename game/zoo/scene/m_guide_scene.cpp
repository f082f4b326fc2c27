/*
 * Loads and runs a scene with the zoo's music and a currency panel: the loader requests them after
 * the base load, and the scene starts both.
 */
#include "game/zoo/scene/m_guide_scene.h"

#include "framework/audio/v_audio_module.h"
#include "framework/core/v.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/launch/m_other_loading_panel.h"
#include "game/foundation/tools/m_tools.h"
#include "game/zoo/scene/m_bussiness_scene_loader.h"

namespace Menagerie {

void MGuideSceneLoader::PostLoad() {
    VSceneLoader::PostLoad();
    MBussinessSceneLoader::PreLoadMusic();
    V::Panel<MOtherLoadingPanel>()->PreLoad();
    V::Panel<MFloatPanel>()->PreLoad();
}

void MGuideScene::DoStart() {
    VScene::DoStart();
    MTools::PlaySound(CAudioID::InZoo);
    V::UIModule().OpenPanel<MFloatPanel>();
}

void MGuideScene::DoDestroy() {
    // Pairs with the PlaySound call in DoStart and must use the same audio key.
    V::AudioModule().Stop(CAudioID::InZoo);
    VScene::DoDestroy();
}

}  // namespace Menagerie
