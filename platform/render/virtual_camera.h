#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace Platform {

/// A view that a `CameraBrain` may take. It looks the way its node does, from `distance` behind the node it follows,
/// or from its own node when it follows none.
class VirtualCamera : public Component {
public:
    struct View {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float fieldOfView = 0;
    };

    int priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    float distance() const { return _distance; }
    void SetDistance(float distance) { _distance = distance; }
    Ref<Node> follow() const { return _follow; }
    void SetFollow(Ref<Node> target) { _follow = std::move(target); }

    View view() const;

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 10;
    float _distance = 10;
    float _fieldOfView = 40;
    Ref<Node> _follow;
};

/// Sits beside a camera and gives it the view of the best virtual camera on the layers that it draws. The first view
/// is taken at once, later ones are blended to, in unscaled time.
class CameraBrain : public Component {
public:
    float blendSeconds = 2;

    /// The active one with the highest priority; on a tie the present one stays.
    Ref<VirtualCamera> activeCamera() const;

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct System;

    void Steer(float seconds);

    Ref<VirtualCamera> _current;
    std::optional<VirtualCamera::View> _shown;
    std::optional<VirtualCamera::View> _blendStart;
    float _blendElapsed = 0;
};

}  // namespace Platform
