#pragma once

#include <array>

#include "platform/ui/ui_component.h"

namespace Platform {

/// Draws the graphics below it, parents before children. One with a camera is a root: it places itself so as to fill
/// that camera's view, and is seen only through it. A nested canvas gives its branch a sorting order of its own.
/// A disabled canvas hides its branch, which stays active.
class Canvas final : public UiComponent {
public:
    /// The root canvas's camera.
    Ref<Camera> camera() const;
    void SetCamera(Ref<Camera> camera);

    /// Higher draws later. Meshes and particles seen by the same camera sort in among canvases by their own orders.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// From the camera, in world units.
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    Ref<Canvas> root() const;
    bool isRoot() const { return root() == this; }

    /// Brings a root canvas in line with its camera, its scaler and the screen now, instead of late in the frame.
    void FitToCamera();

    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> _camera;
    int _sortingOrder = 0;
    float _planeDistance = 100;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

constexpr auto EnumNames(ScaleMode) {
    return std::array{"ConstantPixelSize", "ScaleWithScreenSize"};
}

/// Sets how many screen units one unit of the canvas on its node takes.
class CanvasScaler final : public Component {
public:
    struct Settings {
        ScaleMode mode = ScaleMode::ScaleWithScreenSize;
        Vec2 referenceResolution{1920, 1080};
        float matchWidthOrHeight = 1;  ///< 0 fits the reference width to the screen, 1 its height.
    };

    const Settings& settings() const { return _settings; }
    void SetSettings(const Settings& settings);
    float scaleFactor() const;

    void Fields(FieldVisitor& field) override;

private:
    Settings _settings;
};

/// While enabled, lets rays and so the pointer reach the graphics of the root canvas on its node. One that takes no
/// taps still stops rays, so that nothing beneath its graphics is reached, but nothing on its canvas answers them.
class GraphicRaycaster final : public Component {
public:
    bool takesTaps() const { return _takesTaps; }
    void SetTakesTaps(bool takesTaps) { _takesTaps = takesTaps; }

private:
    bool _takesTaps = true;
};

}  // namespace Platform
