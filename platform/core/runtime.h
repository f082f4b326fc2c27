#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/owner.h"

namespace Platform {

/// The steps of a frame, in order.
enum class Phase {
    Io,  ///< Requests advance and outside services answer.
    Start,
    Fixed,
    Input,  ///< The frame's touches and keys are settled.
    ColliderEvents,
    UiEvents,
    Update,
    Navigation,
    Tweens,
    Animators,
    LateUpdate,
    Cameras,
    Layout,
    Effects,  ///< Particles and sound.
    Gui,      ///< The debug GUI is laid out, so that it is drawn with the rest.
    Present,
    Destruction,
    Paused,  ///< No part of a frame: it runs a few times a second in place of frames, while the game is paused.
    Count
};

struct RuntimeOptions {
    std::string dataFolder;     ///< Preferences, caches and the log.
    std::string packageFolder;  ///< The baked content.
    std::string settingsFile;   ///< Overrides single keys of the package's settings; may be empty.
    bool isHeadless = true;     ///< No window and no sound device; time passes only as frames are run.
};

/// The running platform instance. It holds all state that would otherwise be static, so a process can run the game many
/// times over, one instance after another.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Destroys the scene, then the states, newest first.
    ~Runtime();

    static bool Exists() { return _current != nullptr; }
    static Runtime& Current();

    /// This instance's one `T`, default-constructed on first use. Any layer keeps its long-lived state this way.
    template <class T>
    static T& Get() {
        if (T* state = Find<T>()) return *state;
        return *static_cast<T*>(
            Current().Adopt(SlotOf<T>(), new T(), [](void* state) { delete static_cast<T*>(state); }));
    }

    /// Null when there is no instance or it has no `T` now. For destructors, which must not bring one back.
    template <class T>
    static T* Find() {
        const std::size_t slot = SlotOf<T>();
        return _current && slot < _current->_slots.size() ? static_cast<T*>(_current->_slots[slot]) : nullptr;
    }

    const RuntimeOptions& options() const { return _options; }

    /// Runs `step` in that phase of every frame while its owner lives. A system calls this from its constructor.
    void EachFrame(Phase phase, const Owner& owner, std::function<void()> step);

    /// Runs `step` when the instance ends, before any state is destroyed.
    void AtShutdown(std::function<void()> step);

    /// Runs one frame that took so long. What a step throws is logged, and the frame goes on.
    void RunFrame(double seconds = 1.0 / 60);
    void RunPhase(Phase phase);

private:
    struct State {
        std::size_t slot;
        void (*destroy)(void*);
    };
    struct Step {
        Lifeline owner;
        std::function<void()> run;
    };

    static std::size_t NextSlot();

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    void* Adopt(std::size_t slot, void* state, void (*destroy)(void*));

    static inline Runtime* _current = nullptr;

    RuntimeOptions _options;
    std::vector<void*> _slots;
    std::vector<State> _states;
    std::array<std::vector<std::unique_ptr<Step>>, static_cast<std::size_t>(Phase::Count)> _steps;
    std::vector<std::function<void()>> _shutdownSteps;
};

}  // namespace Platform
