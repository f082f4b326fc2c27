#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace Platform {

/// Shows a sprite in its node's xy plane, or facing the camera. With no sprite but a size it is a plain rectangle.
class SpriteRenderer : public Drawable {
public:
    void Fields(FieldVisitor& field) override;

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    /// In local units; the sprite's natural size until it is set. A sprite with a border is sliced to fit.
    Vec2 size() const;
    void SetSize(Vec2 size) { _size = size; }

    /// A billboard faces the camera, keeping its node's position, scale and turn about z.
    void SetBillboard(bool isBillboard) { _isBillboard = isBillboard; }

protected:
    Bounds localBounds() const override;
    void Draw(RenderQueue& queue) const override;

private:
    Rect localRect() const;
    Mat4 MatrixFor(const Camera& camera) const;
    void AddRectangle(DrawList& list, const Mat4& matrix, const Rect& rect, const Color& tint) const;
    void AddGrid(DrawList& list, Mat4 matrix, const Color& tint) const;

    std::shared_ptr<Sprite> _sprite;
    std::optional<Vec2> _size;
    bool _isBillboard = false;
};

}  // namespace Platform
