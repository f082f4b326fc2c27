/*
 * Shows one of two effects with its sound and closes itself after 3.5 seconds. `Open` starts the
 * timer, `DoUpdate` polls it, and `Closed` hides both effects again.
 */
#include "game/zoo/buildings/design_house/popups/m_pop_design_house_effect_panel.h"

#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {
namespace {

constexpr float kShowSeconds = 3.5f;

}  // namespace

struct MPopDesignHouseEffectPanelView : VView {
    Ref<Node> speed_transform;
    Ref<Node> finish_transform;

    VIEW_FIELDS(MPopDesignHouseEffectPanelView, speed_transform, finish_transform);
};

MPopDesignHouseEffectPanel::MPopDesignHouseEffectPanel() : MPanel("pop_dh_effect_panel") {}

void MPopDesignHouseEffectPanel::Open(bool /*direct*/, const VArgs& args) {
    MPanel::Open(false, args);
    const bool isSpeedUp = args.Get<Args>().type == EffectType::addSpeed;
    MV->speed_transform->SetActive(isSpeedUp);
    MV->finish_transform->SetActive(!isSpeedUp);
    MTools::PlaySound(isSpeedUp ? CAudioID::UIDHSpeedUp : CAudioID::UIDHFinish);
    _timer.emplace(kShowSeconds);
}

void MPopDesignHouseEffectPanel::DoUpdate() {
    MPanel::DoUpdate();
    // An empty timer means that the closing has been asked for already. It is emptied before
    // `CloseSelf`, so that further updates do not ask again.
    if (!_timer || !_timer->IsExpired()) return;

    _timer.reset();
    CloseSelf();
}

void MPopDesignHouseEffectPanel::Closed() {
    MV->speed_transform->SetActive(false);
    MV->finish_transform->SetActive(false);
    MPanel::Closed();
}

}  // namespace Menagerie
