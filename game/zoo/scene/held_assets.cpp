/*
 * Gathers the assets one object has loaded so that a single call gives them all back. A path
 * enters `_paths` when its asset arrives, and Release calls Renew for what is still on its way
 * before it returns that list. Animate also starts the loaded controller on a model, and
 * RetrieveAnimatedModel undoes on a model what such an animation left behind.
 */
#include "game/zoo/scene/held_assets.h"

#include "framework/assets/v_load_module.h"
#include "framework/core/v.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/tween.h"

namespace Menagerie {

void HeldAssets::Hold(const std::string& path) {
    if (path.empty()) return;
    V::LoadModule().GetAsset<Asset>(path, *this,
                                    [this, path](const std::shared_ptr<Asset>&) { _paths.push_back(path); });
}

void HeldAssets::Animate(const Ref<Node>& model, const std::string& controllerPath, Callback<Ref<Animator>> onStarted) {
    const auto play = [model, onStarted](const std::shared_ptr<AnimatorController>& controller) {
        // The model may still be hidden here, as MArea's open model is, so the search must include
        // inactive nodes.
        const Ref<Animator> animator =
            model && controller ? model->GetInChildren<Animator>(Search::IncludeInactive) : nullptr;
        if (model) model->SetActive(true);
        if (animator) {
            animator->SetEnabled(true);
            animator->SetController(controller);
        }
        onStarted(animator);
    };
    if (controllerPath.empty()) {
        Delay(*this, 0, [play] { play(nullptr); });
        return;
    }
    V::LoadModule().GetAsset<AnimatorController>(controllerPath, *this,
                                                 [this, controllerPath, play](const auto& controller) {
                                                     // Recorded before `play`, so a Release from within
                                                     // `onStarted` already covers this controller.
                                                     _paths.push_back(controllerPath);
                                                     play(controller);
                                                 });
}

void HeldAssets::Release() {
    Renew();
    // The list is emptied first, so a second Release returns nothing twice; a path loaded twice is
    // listed and returned twice.
    for (const std::string& path : std::exchange(_paths, {})) V::LoadModule().RetrieveAsset(path);
}

void RetrieveAnimatedModel(const Ref<Node>& model) {
    if (!model) return;
    if (const auto animator = model->GetInChildren<Animator>(Search::IncludeInactive)) animator->SetController(nullptr);
    KillTweens(model);
    model->ResetLocalPose();
    V::LoadModule().RetrieveInstance(model);
    // MArea hides its models at times, and a hidden one would otherwise stay hidden for the pool's
    // next user.
    model->SetActive(true);
}

}  // namespace Menagerie
