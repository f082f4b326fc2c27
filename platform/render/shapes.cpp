/*
 * Paints plain shapes into one strip texture, a square cell for each in enum order, and cuts a
 * sprite out of each cell. PaintShapes maps a pixel to a point, and Coverage turns the point into
 * an opacity, through signed distances that are negative inside a figure or through plain fades.
 * SpriteOf runs this once and keeps the result, so a shape's enum value is both its cell number
 * and its sprite index.
 */
#include "platform/render/shapes.h"

#include "platform/render/color32.h"
#include "platform/render/sprite.h"

namespace Platform {
namespace {

constexpr int kShapeCount = static_cast<int>(Shape::Count);
constexpr int kCellSide = 128;
constexpr int kMargin = 4;
constexpr int kShapeSide = kCellSide - 2 * kMargin;

/// Coverage of a shape with a crisp edge, from the signed distance to that edge.
float Inside(float distance) {
    // The 2 units across a shape span 120 pixels, so distance * 60 counts pixels. Opacity is 0.5
    // on the edge and reaches 1 half a pixel inside it, 0 half a pixel outside.
    return Clamp01(0.5f - distance * kShapeSide / 2);
}

// Gives 1 up to `from` and 0 beyond `to`, so `from` must be the smaller of the two.
float Fade(float distance, float from, float to) {
    return 1 - glm::smoothstep(from, to, distance);
}

float BoxDistance(Vec2 point, float halfSide, float cornerRadius) {
    const Vec2 beyond = glm::abs(point) - (halfSide - cornerRadius);
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
}

/// A regular figure with a tip at the top, whose edges run from the tips to the valleys between them.
float StarDistance(Vec2 point, int tips, float outer, float inner) {
    const float sector = glm::pi<float>() / tips;
    // Folds the plane onto half a point of the star: the angle is taken from straight up to the
    // nearest tip. With 5 tips it ends up within 0 to 36 degrees, so a single edge is enough to
    // measure against.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * sector));
    const Vec2 fromTip = glm::length(point) * Vec2(std::sin(angle), std::cos(angle)) - Vec2(0, outer);
    const Vec2 edge = inner * Vec2(std::sin(sector), std::cos(sector)) - Vec2(0, outer);
    const float distance = glm::length(fromTip - edge * Clamp01(glm::dot(fromTip, edge) / glm::dot(edge, edge)));
    // The cross product tells the side of the edge; at the centre it is negative, which makes the
    // inside negative.
    return edge.x * fromTip.y - edge.y * fromTip.x > 0 ? distance : -distance;
}

float PuffDistance(Vec2 point) {
    constexpr Vec3 kLobes[] = {{0, 0.38f, 0.52f},      {-0.45f, 0.05f, 0.46f}, {0.47f, 0.1f, 0.44f},
                               {-0.24f, -0.4f, 0.44f}, {0.3f, -0.36f, 0.48f},  {0, 0, 0.5f}};
    float distance = 1;
    // The smallest distance to a circle, with z as its radius, joins the lobes into one outline.
    for (const Vec3& lobe : kLobes) distance = std::min(distance, glm::distance(point, Vec2(lobe)) - lobe.z);
    return distance;
}

/// The point is -1..1 on both axes, y up.
float Coverage(Shape shape, Vec2 point) {
    const float radius = glm::length(point);
    const Vec2 folded = glm::abs(point);
    switch (shape) {
        case Shape::Glow: return std::pow(Fade(radius, 0, 1), 1.5f);
        case Shape::Disc: return Inside(radius - 0.97f);
        case Shape::Ring: return Inside(radius - 0.97f) * (1 - Fade(radius, 0.68f, 0.92f));
        case Shape::Square: return Inside(BoxDistance(point, 0.97f, 0.15f));
        case Shape::SoftDisc: return Fade(radius, 0.62f, 1);
        case Shape::SoftBox: return Fade(BoxDistance(point, 1, 0.4f), -0.26f, 0);
        // Subtracting from the distance grows the figure and rounds its tips: they reach 0.84 +
        // 0.13 = 0.97.
        case Shape::Star: return Inside(StarDistance(point, 5, 0.84f, 0.4f) - 0.13f);
        case Shape::Sparkle: {
            const float rays = Fade(std::sqrt(folded.x) + std::sqrt(folded.y), 0.88f, 1);
            return std::max(rays, 0.6f * Fade(radius, 0, 0.7f));
        }
        case Shape::Puff: return Fade(PuffDistance(point), -0.14f, 0.06f);
        // Folding makes one circle act as two that overlap: the leaf is 1.19 - 0.7 = 0.49 wide to
        // each side and pointed at top and bottom.
        case Shape::Leaf: return Inside(glm::distance(folded, Vec2(-0.7f, 0)) - 1.19f);
        case Shape::Shard:
            return Inside(StarDistance({point.x * 1.2f + point.y * 0.25f, point.y}, 3, 0.85f, 0.55f) - 0.06f);
        case Shape::Count: break;
    }
    return 0;
}

std::vector<Sprite> PaintShapes() {
    constexpr int kWidth = kCellSide * kShapeCount;
    auto texture = std::make_shared<Texture>(kWidth, kCellSide);
    const std::span<std::uint8_t> pixels = texture->EditPixels();
    // Colour stays white even where alpha is 0, so filtering across an edge blends in no dark
    // fringe. The loop below writes only alpha.
    std::fill(pixels.begin(), pixels.end(), 255);
    for (int y = 0; y < kCellSide; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Samples pixel centres and flips rows, as the texture runs downwards. Column 4, the
            // first inside the margin, gives (4.5 - 64) / 60, about -0.99; the margin itself lies
            // beyond -1..1.
            const Vec2 point = (Vec2(x % kCellSide, kCellSide - 1 - y) + 0.5f - kCellSide / 2.0f) / (kShapeSide / 2.0f);
            const float coverage = Coverage(static_cast<Shape>(x / kCellSide), point);
            pixels[(y * kWidth + x) * 4 + 3] = Color32(kWhite.WithAlpha(coverage)).a;
        }
    }

    std::vector<Sprite> sprites;
    for (int index = 0; index < kShapeCount; ++index) {
        const float left = index * kCellSide + kMargin;
        sprites.emplace_back(texture, SpriteLayout{.rect = {left, kMargin, kShapeSide, kShapeSide}});
    }
    return sprites;
}

}  // namespace

const Sprite& SpriteOf(Shape shape) {
    static const std::vector<Sprite> kSprites = PaintShapes();
    // Shape::Count has no sprite, so at() throws for it.
    return kSprites.at(static_cast<std::size_t>(shape));
}

}  // namespace Platform
