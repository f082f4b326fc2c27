#pragma once

#include <array>
#include <memory>

#include "platform/ui/graphic.h"

namespace Platform {

class Sprite;
class Texture;

enum class ImageType {
    Simple,
    Sliced,  ///< The sprite's borders keep their size. A sprite without any is drawn as `Simple`.
    Filled,  ///< Only the part that the fill amount gives is drawn.
};

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

constexpr auto EnumNames(ImageType) {
    return std::array{"simple", "sliced", "filled"};
}

constexpr auto EnumNames(FillMethod) {
    return std::array{"horizontal", "vertical", "radial"};
}

/// A sprite, or with none a rectangle of plain colour.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Shown in place of the sprite while it is set.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { _overrideSprite = std::move(sprite); }

    ImageType type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float fillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    /// Draws the sprite as large as fits without changing its shape.
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter) const override;
    std::optional<float> PreferredSize(Axis axis) const override;
    void Fields(FieldVisitor& field) override;

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    ImageType _type = ImageType::Sliced;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _preserveAspect = false;
};

/// A whole texture, stretched over the rectangle.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Paint(Painter& painter) const override;
    void Fields(FieldVisitor& field) override;

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace Platform
