#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/node.h"

namespace Platform {

class Material;
class Texture;

enum class ClearMode { Color, Depth, Nothing };
constexpr auto EnumNames(ClearMode) {
    return std::array{"color", "depth", "nothing"};
}

/// Draws the layers of its mask, looking along its node's z axis, over the cameras of lower depth. It fills the whole
/// screen, and its node's scale does not count.
///
/// Screen points are in screen units and viewport points 0..1, both from the bottom left; the z of either is the
/// distance in front of the camera.
class Camera : public Component {
public:
    /// The first active camera that is marked as main; empty when there is none.
    static Ref<Camera> Main();
    /// The active cameras, lowest depth first.
    static std::vector<Camera*> All();

    void Fields(FieldVisitor& field) override;
    /// Takes the other's pose, lens, mask, depth and clearing.
    void CopyFrom(const Camera& other);

    bool isMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask cullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    ClearMode clearMode() const { return _clearMode; }
    void SetClearMode(ClearMode mode) { _clearMode = mode; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    /// Smooths the edges of meshes, at about twice the cost of drawing them.
    bool allowMSAA() const { return _allowMSAA; }
    void SetAllowMSAA(bool allow) { _allowMSAA = allow; }

    bool isOrthographic() const { return _lens.isOrthographic; }
    void SetOrthographic(bool isOrthographic) { _lens.isOrthographic = isOrthographic; }
    /// Half the height of an orthographic view.
    float orthographicSize() const { return _lens.orthographicSize; }
    void SetOrthographicSize(float size) { _lens.orthographicSize = size; }
    /// From the bottom of a perspective view to its top.
    float fieldOfView() const { return _lens.fieldOfView; }
    void SetFieldOfView(float degrees) { _lens.fieldOfView = degrees; }
    float nearClipPlane() const { return _lens.near; }
    void SetNearClipPlane(float distance) { _lens.near = distance; }
    float farClipPlane() const { return _lens.far; }
    void SetFarClipPlane(float distance) { _lens.far = distance; }
    /// Width over height.
    float aspect() const;
    /// The width and height of what is seen at that distance.
    Vec2 ViewSizeAt(float distance) const;

    /// A texture from `Texture::MakeRenderTarget` to draw into instead of the screen, before any camera draws there.
    const std::shared_ptr<Texture>& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> texture) { _targetTexture = std::move(texture); }
    /// Takes the place of every solid mesh's material; with one, nothing else is drawn.
    const std::shared_ptr<Material>& replacement() const { return _replacement; }
    void SetReplacement(std::shared_ptr<Material> material) { _replacement = std::move(material); }
    /// A material of `Shader::Overlay` that is laid over this camera's picture.
    const std::shared_ptr<Material>& overlay() const { return _overlay; }
    void SetOverlay(std::shared_ptr<Material> material) { _overlay = std::move(material); }

    Mat4 viewProjection() const;
    Vec3 WorldToViewportPoint(Vec3 worldPoint) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    /// The ray starts on the near plane.
    Ray ViewportPointToRay(Vec2 viewportPoint) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Lens {
        bool isOrthographic = false;
        float orthographicSize = 5;
        float fieldOfView = 60;
        float near = 0.3f;
        float far = 1000;
    };

    Lens _lens;
    bool _isMain = false;
    bool _allowMSAA = false;
    float _depth = 0;
    LayerMask _cullingMask = kAllLayers;
    ClearMode _clearMode = ClearMode::Color;
    Color _backgroundColor = kBlack;
    std::shared_ptr<Texture> _targetTexture;
    std::shared_ptr<Material> _replacement;
    std::shared_ptr<Material> _overlay;
};

}  // namespace Platform
