/*
 * Ties the animation on the panel's object to the panel's own life: the base class opens or closes
 * first, then the matching play starts, with a sound on opening only.
 */
#include "game/foundation/transition/m_transition_panel.h"

#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/tools/m_tools.h"
#include "game/foundation/transition/m_transition_animation.h"

namespace Menagerie {

void MTransitionPanel::Open(bool direct, const VArgs& args) {
    MBaseUIPanel::Open(direct, args);
    gameobject()->Get<MTransitionAnimation>()->PlayOpen();
    MTools::PlaySound(CAudioID::Scene_Transition);
}

void MTransitionPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    MBaseUIPanel::Close(direct, gcAssetsMemoryWhenClosed);
    gameobject()->Get<MTransitionAnimation>()->PlayClose();
}

}  // namespace Menagerie
