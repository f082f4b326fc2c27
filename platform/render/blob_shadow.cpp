/*
 * Draws a soft disc or box sprite as a flat quad in the shadow queue, tinted with the drawable's
 * colour, and skips it when its bounds are out of view.
 */
#include "platform/render/blob_shadow.h"

#include "platform/render/shapes.h"
#include "platform/render/sprite.h"

namespace Platform {
namespace {

const ComponentType<BlobShadow> kBlobShadowType("BlobShadow");

constexpr Color kDefaultShade{0.04f, 0.1f, 0.08f, 0.28f};

}  // namespace

void BlobShadow::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("size", _size);
    field("offset", _offset);
    field("box", _isBox);
}

void BlobShadow::OnAttach() {
    SetColor(kDefaultShade);
}

Bounds BlobShadow::localBounds() const {
    const Vec3 reach{_size.x / 2, 0, _size.y / 2};
    return {_offset - reach, _offset + reach};
}

void BlobShadow::Draw(RenderQueue& queue) const {
    if (!queue.Sees(bounds())) return;

    const Sprite& sprite = SpriteOf(_isBox ? Shape::SoftBox : Shape::SoftDisc);
    const Mat4& matrix = node().worldMatrix();
    DrawList& list = AddFlat(queue, kShadowQueue);
    list.SetState(FlatState(sprite.texture()));
    // The first and third matrix columns are the node's x and z axes with their scale, so the
    // shadow turns and stretches with it: width 2 at scale 3 reaches 3 to either side.
    sprite.AddQuad(list, node().TransformPoint(_offset), matrix[0] * (_size.x / 2), matrix[2] * (_size.y / 2), tint());
}

}  // namespace Platform
