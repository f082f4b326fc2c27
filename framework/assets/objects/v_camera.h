#pragma once

#include "framework/assets/objects/v_sync_game_object.h"

namespace Platform {
class Camera;
}

namespace Trelix {

/// A wrapper of a camera's object.
class VCamera : public VSyncGameObject {
public:
    const Ref<Camera>& camera() const { return _camera; }

    void DoDestroy() override;

protected:
    /// Without a camera it logs an error and makes one.
    explicit VCamera(const Ref<Camera>& camera);

private:
    Ref<Camera> _camera;
};

}  // namespace Trelix
