#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/core/v_module.h"
#include "platform/scene/component.h"

namespace Platform {
class HttpRequest;
}

namespace Trelix {

class VArchiveModule;
class VConfig;
class VGameMachine;
class VLaunchVideo;

/// The one component through which the platform drives the application. It owns the configuration, the game machine and
/// the modules, runs the start-up sequence, and passes every frame to the machine and then to each module in order.
///
/// Its node has the child "Canvas", the pattern for every panel's canvas, scaler and camera.
class VEntry : public Behaviour {
public:
    VEntry();
    ~VEntry() override;

    /// Null while none is live.
    static VEntry* instance();

    VConfig& config();
    /// Null until the modules are initialised.
    VGameMachine* gameMachine() const { return _gameMachine.get(); }

    /// Appends a module. One of a registered class, or of a subclass, destroys the registered one and takes its place.
    template <class T>
    void AddModule(const std::shared_ptr<T>& targetModule) {
        Register({VType::Of(*targetModule), targetModule});
    }

    /// The first module of that class or of a subclass; null when there is none.
    VModule* GetModule(const VType& type) const;
    template <class T>
    T* GetModule() const {
        return static_cast<T*>(GetModule(VType::Of<T>()));
    }

    // The shares of the launch's progress bar, in order; the first scene gets what is left.
    virtual float packAssetProgressTotal() const { return 0.3f; }
    virtual float cdnAssetProgressTotal() const { return 0.3f; }
    virtual float launchLoaderProgressTotal() const { return 0.4f; }

    void Fields(FieldVisitor& field) override;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnGui() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// Registers the framework's modules. A game adds its save record first and its own modules afterwards.
    virtual void AddAllModules();
    virtual std::unique_ptr<VConfig> CreateConfig();
    virtual std::shared_ptr<VGameMachine> CreateGameMachine();
    /// Runs once the configuration files have been read.
    virtual void Initialize();
    /// The last step of a launch whose loading succeeded, after every module's `DoStart`.
    virtual void LaunchComplete() {}

private:
    struct Registration {
        VType type;
        std::shared_ptr<VModule> module;
    };

    bool BecomeInstance();
    void Register(Registration added);
    template <class Call>
    void ForEachModule(Call call);
    /// To the game machine and then to every module; nothing before the machine exists.
    template <class Call>
    void Forward(Call call);

    void StartConfigRead();
    void PollConfigRead();

    void StartAssetChain();
    void CachePackageAssets();
    void CacheServerAssets();
    void RunLaunchLoader();
    void FinishLaunch(bool success);

    std::unique_ptr<VConfig> _config;
    std::shared_ptr<VGameMachine> _gameMachine;
    std::vector<Registration> _modules;
    /// Remembers look-ups until the registry changes.
    mutable std::unordered_map<const std::type_info*, VModule*> _type2ModuleDict;
    /// Set once the modules are initialised; before that there is nothing to save.
    VArchiveModule* _archiveModule = nullptr;

    bool _playLaunchVideo = true;
    Ref<VLaunchVideo> _launchVideoPlayer;
    bool _trelix_start_up = false;
    std::unique_ptr<HttpRequest> _configRequest;
    bool _isReadingServerConfig = false;
    bool _inPaused = false;
};

}  // namespace Trelix
