#include "platform/ui/image.h"

#include "platform/render/sprite.h"
#include "platform/ui/paint/painter.h"

namespace Platform {
namespace {

const ComponentType<Image> kImageType("Image");
const ComponentType<RawImage> kRawImageType("RawImage");

/// The four lines that cut a rectangle into nine patches, as x and y: where they are drawn, and as fractions of the
/// sprite. With no borders the inner two lie on the outer two.
struct Slices {
    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> fractions;
};

Vec2 UvAt(const Sprite* sprite, Vec2 fraction) {
    return sprite ? sprite->UvAt(fraction) : Vec2(0);
}

Rect FitInside(const Rect& frame, Vec2 shape) {
    const Vec2 ratios = frame.size() / shape;
    const Vec2 size = shape * std::min(ratios.x, ratios.y);
    const Vec2 corner = frame.center() - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

Slices WithoutBorders(const Rect& rect) {
    return {{rect.min(), rect.min(), rect.max(), rect.max()}, {Vec2(0), Vec2(0), Vec2(1), Vec2(1)}};
}

Slices WithBorders(const Rect& rect, const Sprite& sprite, float scale) {
    const Vec2 low{sprite.border().x, sprite.border().y};
    const Vec2 high{sprite.border().z, sprite.border().w};
    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.size()[axis] / (low[axis] + high[axis]));
    }
    return {{rect.min(), rect.min() + low * scale, rect.max() - high * scale, rect.max()},
            {Vec2(0), low / sprite.size(), 1.0f - high / sprite.size(), Vec2(1)}};
}

/// Keeps that share of the length. The far border moves in for as long as there is room for it; the rest is cut off.
void KeepShare(Slices& slices, Axis axis, float share, bool hasBorders) {
    auto& [positions, fractions] = slices;
    const float end = glm::mix(positions[0][axis], positions[3][axis], share);
    if (hasBorders) {
        const float retreat = std::min(positions[3][axis] - end, positions[2][axis] - positions[1][axis]);
        positions[2][axis] -= retreat;
        positions[3][axis] -= retreat;
    }
    for (int i = 3; i > 0 && positions[i][axis] > end; --i) {
        const float kept = InverseLerp(positions[i - 1][axis], positions[i][axis], end);
        fractions[i][axis] = glm::mix(fractions[i - 1][axis], fractions[i][axis], kept);
        positions[i][axis] = end;
    }
}

void PaintSlices(Painter& painter, const Slices& slices, const Sprite* sprite, Color color) {
    const auto cornerAt = [&](int column, int row) {
        return Painter::Corner{{slices.positions[column].x, slices.positions[row].y},
                               UvAt(sprite, {slices.fractions[column].x, slices.fractions[row].y})};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Painter::Corner low = cornerAt(column, row);
            const Painter::Corner high = cornerAt(column + 1, row + 1);
            if (high.position.x > low.position.x && high.position.y > low.position.y) painter.AddQuad(low, high, color);
        }
    }
}

/// A fan of up to eight triangles, each of which ends on a corner of the rectangle or the middle of a side.
void PaintSector(Painter& painter, const Rect& rect, float share, const Sprite* sprite, Color color) {
    constexpr float kEighth = 1.0f / 8;
    const auto cornerAt = [&](Vec2 fraction) {
        return Painter::Corner{rect.min() + rect.size() * fraction, UvAt(sprite, fraction)};
    };
    const auto rimAt = [&](float turn) {
        const float angle = turn * glm::two_pi<float>();
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        return cornerAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float turn = 0; turn < share; turn += kEighth) {
        painter.AddTriangle(cornerAt(Vec2(0.5f)), rimAt(turn), rimAt(std::min(turn + kEighth, share)), color);
    }
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    OnContentChanged();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

void Image::SetNativeSize() {
    if (_sprite) rectTransform()->SetSize(_sprite->size());
}

void Image::Paint(Painter& painter) const {
    Rect rect = rectTransform()->rect();
    if (rect.width <= 0 || rect.height <= 0) return;

    const Sprite* sprite = _overrideSprite ? _overrideSprite.get() : _sprite.get();
    if (sprite && _preserveAspect) rect = FitInside(rect, sprite->size());
    painter.UseTexture(sprite ? sprite->texture() : nullptr);

    const bool isFilled = _type == ImageType::Filled;
    if (isFilled && _fillMethod == FillMethod::Radial) return PaintSector(painter, rect, _fillAmount, sprite, color());

    const bool hasBorders = sprite && sprite->hasBorder() && _type != ImageType::Simple;
    Slices slices = hasBorders ? WithBorders(rect, *sprite, _borderScale) : WithoutBorders(rect);
    if (isFilled) {
        KeepShare(slices, _fillMethod == FillMethod::Horizontal ? kHorizontal : kVertical, _fillAmount, hasBorders);
    }
    PaintSlices(painter, slices, sprite, color());
}

std::optional<float> Image::PreferredSize(Axis axis) const {
    // A frame takes the size of what it holds.
    if (!_sprite || _sprite->hasBorder()) return std::nullopt;
    return _sprite->size()[axis];
}

void Image::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    if (field.Has("fill")) _type = ImageType::Filled;
    field("sprite", _sprite);
    field("type", _type);
    field("fill", _fillMethod);
    field("amount", _fillAmount);
    field("borderScale", _borderScale);
    field("preserveAspect", _preserveAspect);
}

void RawImage::Paint(Painter& painter) const {
    const Rect rect = rectTransform()->rect();
    painter.UseTexture(_texture);
    painter.AddQuad({rect.min(), {0, 1}}, {rect.max(), {1, 0}}, color());
}

void RawImage::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("texture", _texture);
}

}  // namespace Platform
