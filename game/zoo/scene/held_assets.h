#pragma once

#include "game/foundation/menagerie.h"
#include "platform/core/callback.h"
#include "platform/scene/node.h"

namespace Platform {
class Animator;
class Asset;
}  // namespace Platform

namespace Menagerie {

/// The assets that one object of the park has asked for, held until it lets go of them all.
class HeldAssets : public Owner {
public:
    /// Loads an asset and keeps it loaded.
    void Hold(const std::string& path);
    /// Loads a controller, then shows the model and plays the controller on it from the start. Tells the animator,
    /// which is empty when there is nothing to play.
    void Animate(const Ref<Node>& model, const std::string& controllerPath, Callback<Ref<Animator>> onStarted = {});
    /// Hands everything back, also what has yet to arrive.
    void Release();

private:
    std::vector<std::string> _paths;
};

/// Hands a model back to its pool as its template made it: at rest, with no controller and no tweens. Nothing for none.
void RetrieveAnimatedModel(const Ref<Node>& model);

}  // namespace Menagerie
