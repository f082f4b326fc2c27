/*
 * Draws a sprite, a plain rectangle or a grid of cells as flat quads. Draw picks the matrix, drops
 * what is transparent or out of view, and sends the rest through AddRectangle, which slices by the
 * sprite's border; AddGrid calls it once for each cell. The sprite's measures are in canvas units
 * and are divided by kUnitsPerWorldUnit before they meet the node's own units.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/camera.h"

namespace Platform {
namespace {

const ComponentType<SpriteRenderer> kSpriteRendererType("SpriteRenderer");

constexpr int kMostCells = 32;
constexpr Color kFreeCell{0.45f, 0.95f, 0.35f, 0.75f};
constexpr Color kBlockedCell{1, 0.25f, 0.2f, 0.8f};
constexpr float kCellGap = 0.06f;

/// The four lines that slice one axis of a rectangle. Borders that do not fit shrink alike.
std::array<float, 4> SliceLines(float start, float length, float lowBorder, float highBorder) {
    const float borders = lowBorder + highBorder;
    // Borders of 1 and 3 on a length of 2 are halved to 0.5 and 1.5, so the middle part vanishes
    // instead of the lines crossing. The test for borders above 0 keeps the division from meeting
    // a zero.
    const float fit = borders > length && borders > 0 ? length / borders : 1;
    return {start, start + lowBorder * fit, start + length - highBorder * fit, start + length};
}

}  // namespace

void SpriteRenderer::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("sprite", _sprite);
    field("size", _size);
    field("billboard", _isBillboard);
}

Vec2 SpriteRenderer::size() const {
    return _size.value_or(_sprite ? _sprite->size() / Sprite::kUnitsPerWorldUnit : Vec2(0));
}

Rect SpriteRenderer::localRect() const {
    const Vec2 extent = size();
    // Puts the pivot at the node's origin: a pivot of (0.5, 0) makes the rectangle stand on it,
    // centred sideways.
    const Vec2 corner = -extent * (_sprite ? _sprite->pivot() : Vec2(0.5f));
    return {corner.x, corner.y, extent.x, extent.y};
}

Bounds SpriteRenderer::localBounds() const {
    const Rect rect = localRect();
    return {Vec3(rect.min(), 0), Vec3(rect.max(), 0)};
}

Mat4 SpriteRenderer::MatrixFor(const Camera& camera) const {
    if (!_isBillboard) return node().worldMatrix();
    const Quat turn = FromEuler({0, 0, node().localEulerAngles().z});
    // The turn is applied before the camera's rotation, so it spins the sprite within the plane
    // that faces the camera.
    return ComposeMatrix(node().position(), camera.node().rotation() * turn, node().worldScale());
}

void SpriteRenderer::Draw(RenderQueue& queue) const {
    const Color shade = tint();
    const Mat4 matrix = MatrixFor(queue.camera());
    // The bounds go through the matrix used for drawing, so a billboard is tested as it will
    // appear.
    if (shade.a <= 0 || !queue.Sees(localBounds().Transformed(matrix))) return;

    DrawList& list = AddFlat(queue);
    list.SetState(FlatState(_sprite ? _sprite->texture() : nullptr));
    if (material().shader == Shader::Grid) {
        AddGrid(list, matrix, shade);
    } else {
        AddRectangle(list, matrix, localRect(), shade);
    }
}

void SpriteRenderer::AddRectangle(DrawList& list, const Mat4& matrix, const Rect& rect, const Color& tint) const {
    const Vec4 border = _sprite ? _sprite->border() / Sprite::kUnitsPerWorldUnit : Vec4(0);
    const Vec2 natural = _sprite ? _sprite->size() / Sprite::kUnitsPerWorldUnit : Vec2(1);
    const auto xs = SliceLines(rect.x, rect.width, border.x, border.z);
    const auto ys = SliceLines(rect.y, rect.height, border.y, border.w);
    // Positions use the drawn size but uvs the natural one, which keeps the borders unstretched. A
    // sprite 1 unit wide with borders of 0.2, drawn 3 wide from 0, has lines at 0, 0.2, 2.8, 3 and
    // uvs 0, 0.2, 0.8, 1.
    const auto us = SliceLines(0, 1, border.x / natural.x, border.z / natural.x);
    const auto vs = SliceLines(0, 1, border.y / natural.y, border.w / natural.y);

    const auto corner = [&](int column, int row) {
        const Vec2 uv = _sprite ? _sprite->UvAt({us[column], vs[row]}) : Vec2(0);
        return FlatVertex{matrix * Vec4(xs[column], ys[row], 0, 1), uv, tint};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Empty strips are skipped, so a sprite without a border costs one quad rather than
            // nine, and a rectangle without extent adds nothing.
            if (xs[column] >= xs[column + 1] || ys[row] >= ys[row + 1]) continue;
            list.AddQuad(
                {corner(column, row), corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row)});
        }
    }
}

void SpriteRenderer::AddGrid(DrawList& list, Mat4 matrix, const Color& tint) const {
    const int columns = std::clamp(ValuesWith("_xNum").GetInt("_xNum"), 1, kMostCells);
    // Keeps the cells to 32 at most, one for each bit of the flags: 5 columns allow 6 rows. A
    // larger index would shift by more than the 32 bit value allows.
    const int rows = std::clamp(ValuesWith("_zNum").GetInt("_zNum"), 1, kMostCells / columns);
    const auto blocked = static_cast<std::uint32_t>(ValuesWith("_Flags").GetInt("_Flags"));
    const Color freeColor = ValuesWith("_FreeColor").GetColor("_FreeColor", kFreeCell);
    const Color blockedColor = ValuesWith("_BlockedColor").GetColor("_BlockedColor", kBlockedCell);

    // The cells show the place that was tested, even while their node is still gliding there.
    const Vec4 origin = ValuesWith("_Origin").GetVector("_Origin", matrix[3]);
    // The matrix is a copy, so only this drawing moves. Height stays the node's, and without an
    // `_Origin` nothing changes.
    matrix[3].x = origin.x;
    matrix[3].z = origin.z;

    const Rect whole = localRect();
    const Vec2 step = whole.size() / Vec2(columns, rows);
    const Vec2 cell = step * (1 - kCellGap);
    for (int index = 0; index < columns * rows; ++index) {
        // Half the gap goes on each side of a cell: with a step of 1 it runs from 0.03 to 0.97.
        const Vec2 corner = whole.min() + step * (Vec2(index % columns, index / columns) + kCellGap / 2);
        // Bits count along a row first, from the rectangle's minimum corner: with 3 columns, bit 4
        // is the middle cell of the second row.
        const Color look = (blocked >> index & 1) ? blockedColor : freeColor;
        AddRectangle(list, matrix, {corner.x, corner.y, cell.x, cell.y}, look * tint);
    }
}

}  // namespace Platform
