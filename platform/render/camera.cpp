/*
 * Keeps the active cameras in order and converts between world, viewport and screen points. The
 * conversions rest on the view size at a distance and on the node's position and rotation, and the
 * projection matrix uses the same lens, so picking and drawing agree. Screen versions only scale
 * the viewport ones by the screen size.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/host/screen.h"
#include "platform/render/layer_mask_field.h"
#include "platform/render/material.h"
#include "platform/scene/active_set.h"

namespace Platform {
namespace {

const ComponentType<Camera> kCameraType("Camera");

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    ActiveSet<Camera>::Get().ForEach([&](Camera& camera) {
        if (!main && camera._isMain) main = &camera;
    });
    return main;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    ActiveSet<Camera>::Get().ForEach([&](Camera& camera) { cameras.push_back(&camera); });
    // A stable sort keeps cameras of equal depth in the order of the active set.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->_depth < b->_depth; });
    return cameras;
}

void Camera::Fields(FieldVisitor& field) {
    field("main", _isMain);
    field("depth", _depth);
    LayerMaskField(field, "layers", _cullingMask);
    field("clear", _clearMode);
    field("background", _backgroundColor);
    field("msaa", _allowMSAA);
    field("orthographic", _lens.isOrthographic);
    field("orthographicSize", _lens.orthographicSize);
    field("fieldOfView", _lens.fieldOfView);
    field("near", _lens.near);
    field("far", _lens.far);
}

// The main flag, target texture, replacement and overlay stay this camera's own.
void Camera::CopyFrom(const Camera& other) {
    node().SetPosition(other.node().position());
    node().SetRotation(other.node().rotation());
    _lens = other._lens;
    _allowMSAA = other._allowMSAA;
    _depth = other._depth;
    _cullingMask = other._cullingMask;
    _clearMode = other._clearMode;
    _backgroundColor = other._backgroundColor;
}

float Camera::aspect() const {
    return Screen::size().x / Screen::size().y;
}

Vec2 Camera::ViewSizeAt(float distance) const {
    // A perspective view grows with distance: 60 degrees at distance 10 give a height of about
    // 11.5. An orthographic one ignores the distance.
    const float halfHeight =
        _lens.isOrthographic ? _lens.orthographicSize : distance * std::tan(glm::radians(_lens.fieldOfView) / 2);
    return Vec2(aspect(), 1) * (2 * halfHeight);
}

Mat4 Camera::viewProjection() const {
    // The conjugate of a unit rotation is its inverse. The position is turned by it too, because
    // the matrix rotates before it translates.
    const Quat toView = glm::conjugate(node().rotation());
    const Mat4 view = ComposeMatrix(toView * -node().position(), toView, kOne);
    if (!_lens.isOrthographic) {
        return glm::perspectiveLH_NO(glm::radians(_lens.fieldOfView), aspect(), _lens.near, _lens.far) * view;
    }
    // Any distance would do here, as the view is orthographic.
    const Vec2 half = ViewSizeAt(0) / 2.0f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _lens.near, _lens.far) * view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint) const {
    const Vec3 inView = glm::conjugate(node().rotation()) * (worldPoint - node().position());
    const Vec2 size = ViewSizeAt(inView.z);
    if (size.y == 0) return kZero;  // Level with a perspective camera, a point has no place in the picture.
    // Behind a perspective camera the size is negative, so x and y come out mirrored; check that z
    // is positive before using them.
    return {Vec2(inView) / size + 0.5f, inView.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
    // Undoes the conversion above. At z = 0 a perspective camera gives its own position for any x
    // and y.
    const Vec3 inView{(Vec2(viewportPoint) - 0.5f) * ViewSizeAt(viewportPoint.z), viewportPoint.z};
    return node().position() + node().rotation() * inView;
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    return WorldToViewportPoint(worldPoint) * Vec3(Screen::size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    return ViewportToWorldPoint(screenPoint / Vec3(Screen::size(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewportPoint) const {
    // Sideways travel per unit forward: with 90 degrees and a square view, viewport (1, 0.5) gives
    // (1, 0), which is 45 degrees to the right. Orthographic rays are parallel.
    const Vec2 slope = _lens.isOrthographic ? Vec2(0) : (viewportPoint - 0.5f) * ViewSizeAt(1);
    // The direction has length 1, so hit distances are in world units, counted from the near
    // plane.
    return {ViewportToWorldPoint({viewportPoint, _lens.near}), node().rotation() * glm::normalize(Vec3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    return ViewportPointToRay(screenPoint / Screen::size());
}

void Camera::OnEnable() {
    ActiveSet<Camera>::Get().Add(*this);
}

void Camera::OnDisable() {
    ActiveSet<Camera>::Get().Remove(*this);
}

}  // namespace Platform
