/*
 * Moves a progress bar after the work of the game machine. DoUpdate takes the current
 * VProgressState's progress as the target, StepTowardsTarget brings the shown rate closer, and
 * OnWorkDone runs once when the target itself reaches 1. Open resets both rates, while Opened
 * starts the clock that LogCost reads and arms OnWorkDone again.
 */
#include "framework/assets/loading/v_base_loading_panel.h"

#include "framework/assets/loading/v_progress_state.h"
#include "framework/assets/loading/v_scene_load_module.h"
#include "framework/assets/loading/v_scene_module.h"
#include "framework/core/v.h"
#include "framework/core/v_config.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace Trelix {
namespace {

const ComponentType<VBaseLoadingPanelView> kViewType("VBaseLoadingPanelView");

constexpr int kLoadingPanelDepth = 1000;
// The floor for one frame's step, so an override of step_by_step_rate that returns 0 cannot stall
// the bar.
constexpr float kSmallestStep = 0.002f;
// A shown rate above this becomes exactly 1, which ends the stepping in DoUpdate.
constexpr float kAsGoodAsFull = 0.999f;

/// Not in the Text table, which may be the very thing that is missing.
const char* FailureText(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::French: return "Échec du chargement. Veuillez relancer le jeu.";
        case SystemLanguage::German: return "Laden fehlgeschlagen. Bitte starte das Spiel neu.";
        case SystemLanguage::Portuguese: return "Falha ao carregar. Reinicie o jogo.";
        case SystemLanguage::Spanish: return "Error al cargar. Reinicia el juego.";
        default: return "Loading failed. Please restart the game.";
    }
}

}  // namespace

void VBaseLoadingPanelView::Fields(FieldVisitor& field) {
    VView::Fields(field);
    field("progress_bar", progress_bar);
    field("progress_text", progress_text);
}

VBaseLoadingPanel::VBaseLoadingPanel(std::string prefabPath) : VPanel(std::move(prefabPath), kLoadingPanelDepth) {}

void VBaseLoadingPanel::DoStart() {
    VPanel::DoStart();
    _myView = GetView<VBaseLoadingPanelView>();
}

void VBaseLoadingPanel::Open(bool direct, const VArgs& args) {
    VPanel::Open(direct, args);
    _targetRate = 0;
    _currentRate = 0;
    ShowBar(0);
    ShowText("00%");
}

void VBaseLoadingPanel::Opened() {
    VPanel::Opened();
    _openedTime = Time::unscaledTime();
    _isWorkDone = false;
}

void VBaseLoadingPanel::DoUpdate() {
    VPanel::DoUpdate();
    // Returning here freezes the bar and keeps OnWorkDone from running after a failure.
    if (V::SceneLoaderModule().hasLoadingFailed()) {
        ShowText(FailureText(V::GameConfig().currentLanguage));
        return;
    }

    const VGameMachine* machine = V::GameMachine();
    const auto* state = machine ? dynamic_cast<const VProgressState*>(machine->trunkState()) : nullptr;
    // When the current state reports no progress, the last target stays, so the bar does not fall
    // back between states.
    if (state) _targetRate = state->progress();
    if (_currentRate < 1) StepTowardsTarget();
    if (!_isWorkDone && Approximately(_targetRate, 1)) {
        _isWorkDone = true;
        OnWorkDone();
    }
}

void VBaseLoadingPanel::StepTowardsTarget() {
    // Capped at the target: with the default step, 0.50 shown and a target of 0.505 gives 0.505,
    // not 0.51.
    _currentRate = std::min(_currentRate + std::max(kSmallestStep, step_by_step_rate()), _targetRate);
    if (_currentRate > kAsGoodAsFull) _currentRate = 1;

    const int percent = RoundToInt(_currentRate * 100);
    // The bar takes the rounded percentage so that it agrees with the text: 0.456 shows as 46% and
    // sets 0.46.
    ShowBar(static_cast<float>(percent) / 100);
    ShowText(fmt::format("{}%", percent));
}

void VBaseLoadingPanel::ShowBar(float value) const {
    if (_myView && _myView->progress_bar) _myView->progress_bar->SetValue(value);
}

void VBaseLoadingPanel::ShowText(std::string text) const {
    if (_myView && _myView->progress_text) _myView->progress_text->SetText(std::move(text));
}

void VBaseLoadingPanel::LogCost(std::string_view label) const {
    if (!V::logEnable()) return;

    const VScene* scene = V::SceneMudule().currentScene();
    const int seconds = RoundToInt(Time::unscaledTime() - _openedTime);
    Log::Info("<color=#00ff00>{}{},cost {} s</color>", label, scene ? Text::ClassName(typeid(*scene)) : "", seconds);
}

}  // namespace Trelix
