#pragma once

#include "framework/core/trelix.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"

namespace Trelix {

/// The one component of class `T`: `class Driver : public QorvaSingleton<Driver>`. It is found in the scene, or else
/// made on a node that survives scene loads and soft restarts.
template <class T>
class QorvaSingleton : public Behaviour {
public:
    /// Null, for the rest of the run, once the component has been destroyed.
    static T* Instance() {
        State& state = Runtime::Get<State>();
        if (state.applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                Text::ClassName(typeid(T)));
            return nullptr;
        }

        if (!state.instance) FindOrCreate(state);
        return state.instance.get();
    }

protected:
    void OnDestroy() override { Runtime::Get<State>().applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    static void FindOrCreate(State& state) {
        std::size_t count = 0;
        for (const Node* root : Scene::Current().roots()) {
            if (root->activeSelf()) count += root->GetAllInChildren<T>().size();
        }

        state.instance = Scene::Current().FindComponent<T>();
        if (count > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
                "the scene might fix it.");
        } else if (count == 1) {
            Log::Info("[Singleton] Using instance already created: {}", state.instance->node().name());
        } else {
            const std::string className = Text::ClassName(typeid(T));
            const Ref<Node> node = Node::Create("(singleton) " + className);
            node->KeepAcrossScenes();
            state.instance = node->Add<T>();
            Log::Info("[Singleton] An instance of {} was needed, so '{}' was created.", className, node->name());
        }
    }
};

}  // namespace Trelix
