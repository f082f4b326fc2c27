/*
 * Keeps the look of the house in the park in step with the saved slots. A timer refreshes it about
 * every ten seconds, and the panel's event does so at once; both ways end in
 * UpdateStateImmediately. A tap opens the panel once the function is unlocked, and is otherwise
 * left to the base class.
 */
#include "game/zoo/buildings/design_house/m_design_house_building_model.h"

#include "framework/ui/v_ui_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/m_home_panel.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"
#include "platform/anim/animator.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

constexpr int kStudioLevel = 1;
constexpr float kUpdateSeconds = 10;

}  // namespace

void MDesignHouseBuildingModel::OnCreate() {
    MBuildingModel::OnCreate();
    // Without a panel at this point the house relies on the timer alone.
    if (auto* panel = V::Panel<MDesignHousePanel>()) {
        panel->onDesignHouseUpdateStateImmediately.Subscribe(*this, [this] { UpdateStateImmediately(); });
    }
}

void MDesignHouseBuildingModel::DoUpdate() {
    MBuildingModel::DoUpdate();
    if (_timer > kUpdateSeconds) UpdateStateImmediately();
    _timer += Time::deltaTime();
}

void MDesignHouseBuildingModel::OnTap() {
    if (!M::OpenModule().HasFunction(EFunction::DesignHouse)) return MBuildingModel::OnTap();

    MDesignHousePanel::OpenWithCurrencyBar();
    V::UIModule().ClosePanel<MHomePanel>();
}

void MDesignHouseBuildingModel::UpdateStateImmediately() {
    // Reset even when there is no studio yet, so a building site is asked again only after a full
    // interval.
    _timer = 0;
    // The two methods below use the studio without testing it, so they may only be called after
    // this check.
    if (!studio()) return;

    const auto& slots = M::Archive().BluePrintDatas();
    // A slot whose building waits to be collected still counts as taken, so the machine closes
    // only when every slot is empty.
    ChangeAniamtorState(!std::ranges::all_of(slots, &MBluePrintData::isEmpty));
    // By the clock, since nothing marks a research as finished while the panel is closed.
    ChangeYanhuaEffectState(std::ranges::any_of(slots, &MBluePrintData::hasEnded));
}

Ref<Node> MDesignHouseBuildingModel::studio() const {
    const Ref<Node> house = data()->dataLevel() == kStudioLevel ? ModelOf(kStudioLevel) : nullptr;
    return house ? house->Find("Models") : nullptr;
}

void MDesignHouseBuildingModel::ChangeAniamtorState(bool isWorking) {
    const Ref<Animator> animator = studio()->Get<Animator>();
    if (!animator) return;

    animator->SetEnabled(true);
    // Refreshes keep coming while a research runs; playing "open" each time would start the
    // machine over.
    if (isWorking && animator->IsInState("looping")) return;
    animator->Play(isWorking ? "open" : "close");
}

void MDesignHouseBuildingModel::ChangeYanhuaEffectState(bool hasResult) {
    if (const Ref<Node> fireworks = studio()->Find("effect_yanhua")) fireworks->SetActive(hasResult);
}

}  // namespace Menagerie
