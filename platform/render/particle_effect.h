#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/blend.h"
#include "platform/render/shapes.h"
#include "platform/render/sprite.h"

namespace Platform {

/// The space in which particles are born, and the way they leave it.
enum class Emitter {
    Sphere,  ///< Outwards in every direction.
    Circle,  ///< Outwards, in the plane across the direction.
    Cone,    ///< From a disc, within the angle of the direction.
    Box,     ///< From anywhere in the box, within the angle of the direction.
};
constexpr auto EnumNames(Emitter) {
    return std::array{"sphere", "circle", "cone", "box"};
}

enum class Facing {
    Camera,
    Velocity,  ///< Faces the camera with its top leading, stretched by its speed.
    Ground,    ///< Lies in the emitter's xz plane.
};
constexpr auto EnumNames(Facing) {
    return std::array{"camera", "velocity", "ground"};
}

/// How one particle looks at one moment, in the emitter's space.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Vec2 size{0};
    float angle = 0;
    Color color;
};

/// The description of a particle system; docs/content/rendering.md explains the fields. Each `Vec2` named for a
/// quantity is the range that a particle draws it from.
struct ParticleEffect {
    struct Burst {
        float time = 0;
        int count = 0;

        void Fields(FieldVisitor& field);
    };

    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    float rate = 0;
    int burst = 0;
    std::vector<Burst> bursts;

    Emitter emitter = Emitter::Sphere;
    Vec2 radius{0};
    Vec3 box{1};
    Vec3 direction = kUp;
    float angle = 20;

    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec3 gravity{0};
    float drag = 0;
    float sway = 0;
    bool worldSpace = false;

    Shape shape = Shape::Glow;
    std::vector<std::shared_ptr<Sprite>> sprites;
    Blend blend = Blend::Alpha;
    Facing facing = Facing::Camera;
    Vec2 size{0.3f};
    float aspect = 1;
    float stretch = 0;
    Vec2 rotation{0};
    Vec2 spin{0};
    float flutter = 0;
    std::vector<Color> colors;
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    std::vector<Color> colorOverLife;

    void Fields(FieldVisitor& field);

    /// A particle is a function of its seed and its age alone, so nothing has to be simulated until it is drawn.
    float LifetimeOf(std::uint32_t seed) const;
    Particle At(std::uint32_t seed, float age) const;
    const Sprite& SpriteFor(std::uint32_t seed) const;
};

}  // namespace Platform
