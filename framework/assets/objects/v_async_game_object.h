#pragma once

#include "framework/assets/objects/v_sync_game_object.h"
#include "platform/core/event.h"

namespace Trelix {

/// A wrapper whose object is a holder, under which it shows a pooled instance that arrives in a later frame.
class VAsyncGameObject : public VSyncGameObject {
public:
    /// Raised when an instance has arrived, and when one has been handed back to make way for another.
    Event<VAsyncGameObject&> onAsyncGameObjectUpdate;

    /// The instance shown; empty until it arrives.
    const Ref<Node>& asyncGameObject() const { return _asyncGameObject; }
    /// The template that was asked for could not be loaded, so no instance will arrive.
    bool hasLoadFailed() const { return _hasLoadFailed; }

    /// Hands back what is shown and asks for that template at the next update. The current path is ignored unless
    /// forced; an empty one only hands back.
    void LoadGameObject(std::string bundlePath, bool force = false);

    void DoUpdate() override;
    void DoDestroy() override;

protected:
    /// The holder is `parent` itself, or else a new empty object.
    explicit VAsyncGameObject(Ref<Node> parent = nullptr) : VSyncGameObject(parent, Given::Optional) {}

    /// Puts the instance that has just arrived at the holder's origin and on its layer. Call the base first.
    virtual void InitGameObject();
    /// Hands the instance back. Call the base last.
    virtual void CleanGameObject();

private:
    void OnInstanceArrived(const std::string& bundlePath, Ref<Node> instance);

    std::string _asyncBundlePath;
    Ref<Node> _asyncGameObject;
    bool _requestAsyncLoad = false;
    bool _hasLoadFailed = false;
};

}  // namespace Trelix
