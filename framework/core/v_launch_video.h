#pragma once

#include "framework/core/trelix.h"
#include "platform/scene/component.h"

namespace Platform {
class Camera;
class VideoPlayer;
}  // namespace Platform

namespace Trelix {

/// An optional child of the entry that shows a clip before start-up begins, and then destroys its own node.
class VLaunchVideo final : public Behaviour {
public:
    bool isVedioComplete() const { return _isVedioComplete; }

    void Fields(FieldVisitor& field) override;

private:
    void OnStart() override;
    void CoverScreen();
    void Complete();

    Ref<Camera> _camera;
    Ref<VideoPlayer> _videoPlayer;
    bool _isVedioComplete = false;
};

}  // namespace Trelix
