/*
 * Places a canvas in front of its camera so that it fills the view at the plane distance.
 * FitToCamera sets the size and pose, and runs again when the camera, distance or scaler settings
 * change and on enabling. A nested canvas takes its camera from the root canvas.
 */
#include "platform/ui/canvas.h"

#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/active_set.h"
#include "platform/scene/ref_fields.h"
#include "platform/ui/ui_system.h"

namespace Platform {
namespace {

const ComponentType<Canvas> kCanvasType("Canvas");
const ComponentType<CanvasScaler> kScalerType("CanvasScaler");
const ComponentType<GraphicRaycaster> kRaycasterType("GraphicRaycaster");

}  // namespace

Ref<Camera> Canvas::camera() const {
    return root()->_camera;
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    FitToCamera();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    FitToCamera();
}

Ref<Canvas> Canvas::root() const {
    auto* outermost = const_cast<Canvas*>(this);
    // Climbs until a canvas with a camera is found. If none has one, the topmost canvas is the
    // root and its camera is null.
    for (const Node* above = node().parentPointer(); above && !outermost->_camera; above = above->parentPointer()) {
        if (auto* canvas = above->TryGet<Canvas>()) outermost = canvas;
    }
    return outermost;
}

void Canvas::FitToCamera() {
    // Without a camera of its own, a canvas keeps the size and pose it has.
    if (!_camera) return;

    const auto* scaler = node().TryGet<CanvasScaler>();
    // A 1920x1080 screen with a scale factor of 2 gives a canvas of 960x540 units.
    const Vec2 size = Screen::size() / (scaler ? scaler->scaleFactor() : 1);
    rectTransform()->SetSize(size);

    const Node& eye = _camera->node();
    Node* parent = node().parentPointer();
    const Vec3 position = eye.position() + eye.forward() * _planeDistance;
    // The pose is worked out in world space, then turned into the parent's space, because the node
    // stores local values.
    const Vec3 localPosition = parent ? parent->InverseTransformPoint(position) : position;
    const Quat localRotation = parent ? glm::inverse(parent->rotation()) * eye.rotation() : eye.rotation();
    // World units per canvas unit: a view 5.4 high over 540 units gives 0.01. Dividing by the
    // parent's scale keeps that size under a scaled parent.
    const Vec3 localScale = _camera->ViewSizeAt(_planeDistance).y / size.y / (parent ? parent->worldScale() : kOne);

    // Setting a pose, even the same one, would make every node of the canvas work out its own again.
    if (localPosition != node().localPosition()) node().SetLocalPosition(localPosition);
    if (localRotation != node().localRotation()) node().SetLocalRotation(localRotation);
    if (localScale != node().localScale()) node().SetLocalScale(localScale);
}

void Canvas::Fields(FieldVisitor& field) {
    field("camera", _camera);
    field("sortingOrder", _sortingOrder);
    field("planeDistance", _planeDistance);
}

void Canvas::OnEnable() {
    UiSystem::Start();
    ActiveSet<Canvas>::Get().Add(*this);
    FitToCamera();
}

void Canvas::OnDisable() {
    ActiveSet<Canvas>::Get().Remove(*this);
}

void CanvasScaler::SetSettings(const Settings& settings) {
    _settings = settings;
    if (auto* canvas = node().TryGet<Canvas>()) canvas->FitToCamera();
}

float CanvasScaler::scaleFactor() const {
    if (_settings.mode == ScaleMode::ConstantPixelSize) return 1;
    const Vec2 ratios = Screen::size() / _settings.referenceResolution;
    // Blends the width and height ratios: with 2 and 1, a match of 0 gives 2, 1 gives 1 and 0.5
    // gives 1.5.
    return glm::mix(ratios.x, ratios.y, _settings.matchWidthOrHeight);
}

void CanvasScaler::Fields(FieldVisitor& field) {
    field("mode", _settings.mode);
    field("referenceResolution", _settings.referenceResolution);
    field("matchWidthOrHeight", _settings.matchWidthOrHeight);
}

}  // namespace Platform
