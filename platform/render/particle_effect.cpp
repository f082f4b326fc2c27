/*
 * Works out a particle's whole state from its seed and age, keeping nothing between frames. Every
 * choice of chance is a hash of the seed, so LifetimeOf, At and SpriteFor agree about a particle
 * however often and in whatever order they are called. At takes the start and heading from Launch,
 * moves the particle along a closed formula, and then applies the curves over its life.
 */
#include "platform/render/particle_effect.h"

namespace Platform {
namespace {

constexpr float kTurn = 2 * glm::pi<float>();
constexpr float kSwaysPerSecond = 0.6f;

/// The things that chance decides for a particle. Each has its own number, so none shifts when another is not asked.
enum Trait : std::uint32_t { kLife, kSpeed, kRadius, kX, kY, kZ, kSize, kAngle, kSpin, kHue, kLook, kPhase };

/// In 0..1, without 1.
float Chance(std::uint32_t seed, Trait trait) {
    // The trait's number goes into the hash, so renumbering the traits changes the look of every
    // effect.
    std::uint32_t bits = seed * 0x9e3779b1u + trait * 0x85ebca77u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // Keeps 24 bits, which a float holds exactly. With all 32 the result could round up to 1, and
    // OneOfThese would read past its end.
    return static_cast<float>((bits ^ bits >> 16) >> 8) / (1 << 24);
}

/// Like `Chance`, but seeds that follow each other land far apart, so that a burst has no clumps and no holes.
Vec2 Scattered(std::uint32_t seed) {
    // The products wrap around, which leaves the fraction of each multiple: seeds 0, 1 and 2 give
    // about 0, 0.618 and 0.236 in x.
    const glm::uvec2 bits = seed * glm::uvec2(0x9e3779b9u, 0x6a09e667u);  // The golden ratio and the root of 2.
    return Vec2(bits >> 8u) / static_cast<float>(1 << 24);
}

float Within(Vec2 range, std::uint32_t seed, Trait trait) {
    return Lerp(range.x, range.y, Chance(seed, trait));
}

// The choices must not be empty. Of three, a chance of 0.7 gives 2.1 and so the last.
template <class T>
const T& OneOfThese(const std::vector<T>& choices, std::uint32_t seed, Trait trait) {
    return choices[static_cast<std::size_t>(Chance(seed, trait) * choices.size())];
}

/// The keys are spread evenly over the life.
template <class T>
T OverLife(const std::vector<T>& keys, float life, const T& withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // With three keys, a life of 0.75 gives place 1.5, halfway between the second and the third.
    // At the end of life there is no next key, so the last stands in for it.
    const float place = Clamp01(life) * (keys.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - key);
}

/// Where a particle starts and which way it leaves.
Ray Launch(const ParticleEffect& effect, std::uint32_t seed) {
    // The up vector must not run along the direction, or the rotation has no defined roll; a
    // nearly vertical direction therefore takes another.
    const Quat aim = LookRotation(effect.direction, std::abs(Normalized(effect.direction).y) > 0.99f ? kForward : kUp);
    const Vec2 spread = Scattered(seed);
    const float around = spread.x * kTurn;
    const Vec3 outwards = aim * Vec3(std::cos(around), std::sin(around), 0);
    const float radius = Within(effect.radius, seed, kRadius);
    // A circle lies across the direction, and its particles leave along its plane; the angle plays
    // no part.
    if (effect.emitter == Emitter::Circle) return {outwards * radius, outwards};

    // Directions are spread evenly over a cap of the sphere.
    const float lowestCosine = effect.emitter == Emitter::Sphere ? -1 : std::cos(glm::radians(effect.angle));
    // Equal steps of the cosine cover equal areas of a sphere. An angle of 60 degrees gives a
    // lowest cosine of 0.5, and a spread of 0.5 then gives 0.75.
    const float cosine = Lerp(lowestCosine, 1.0f, spread.y);
    // Rounding could push the difference just below zero, whose root is not a number.
    const Vec3 heading = aim * kForward * cosine + outwards * std::sqrt(std::max(1 - cosine * cosine, 0.0f));
    if (effect.emitter == Emitter::Sphere) return {heading * radius, heading};
    if (effect.emitter == Emitter::Cone) return {outwards * radius, heading};
    // The box is centred on the origin and is not turned with the direction; only the heading is.
    return {effect.box * (Vec3(Chance(seed, kX), Chance(seed, kY), Chance(seed, kZ)) - 0.5f), heading};
}

}  // namespace

void ParticleEffect::Burst::Fields(FieldVisitor& field) {
    field("time", time);
    field("count", count);
}

void ParticleEffect::Fields(FieldVisitor& field) {
    field("duration", duration);
    field("delay", delay);
    field("loop", loop);
    field("prewarm", prewarm);
    field("rate", rate);
    field("burst", burst);
    field("bursts", bursts);

    field("emitter", emitter);
    field("radius", radius);
    field("box", box);
    field("direction", direction);
    field("angle", angle);

    field("lifetime", lifetime);
    field("speed", speed);
    field("gravity", gravity);
    field("drag", drag);
    field("sway", sway);
    field("worldSpace", worldSpace);

    field("shape", shape);
    field("sprites", sprites);
    field("blend", blend);
    field("facing", facing);
    field("size", size);
    field("aspect", aspect);
    field("stretch", stretch);
    field("rotation", rotation);
    field("spin", spin);
    field("flutter", flutter);
    field("colors", colors);
    field("sizeOverLife", sizeOverLife);
    field("alphaOverLife", alphaOverLife);
    field("colorOverLife", colorOverLife);

    // Written as a negation so that a value that is not a number is refused too.
    if (!(duration > 0 && lifetime.x > 0 && lifetime.y > 0)) throw JsonError("duration and lifetime must be above 0");
}

float ParticleEffect::LifetimeOf(std::uint32_t seed) const {
    return Within(lifetime, seed, kLife);
}

Particle ParticleEffect::At(std::uint32_t seed, float age) const {
    const Ray launch = Launch(*this, seed);
    const Vec3 launchVelocity = launch.direction * Within(speed, seed, kSpeed);

    // The exact path under constant gravity and a drag in proportion to speed.
    const float remaining = std::exp(-drag * age);
    // Without drag these would divide by zero, so the plain formulas take over. With a drag of 2
    // at age 1, about 0.135 of the speed remains, coasted is 0.432 and fallen is 0.284.
    const float coasted = drag > 0 ? (1 - remaining) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    Particle particle{.position = launch.origin + launchVelocity * coasted + gravity * fallen,
                      .velocity = launchVelocity * remaining + gravity * coasted};

    const float phase = Chance(seed, kPhase) * kTurn;
    // Taking off the sine at age 0 lets each particle start exactly at its launch point, whatever
    // its phase. The velocity leaves the sway out.
    particle.position.x += sway * (std::sin(phase + age * kSwaysPerSecond * kTurn) - std::sin(phase));

    // Goes above 1 once the particle has outlived its lifetime; the curves then hold their last
    // key.
    const float life = age / LifetimeOf(seed);
    particle.size = Vec2(aspect, 1) * Within(size, seed, kSize) * OverLife(sizeOverLife, life, 1.0f);
    // The height shrinks through zero to negative and back, once per turn of the flutter.
    if (flutter > 0) particle.size.y *= std::cos(phase + age * flutter * kTurn);
    particle.angle = Within(rotation, seed, kAngle) + Within(spin, seed, kSpin) * age;
    particle.color = (colors.empty() ? kWhite : OneOfThese(colors, seed, kHue)) * OverLife(colorOverLife, life, kWhite);
    particle.color.a *= OverLife(alphaOverLife, life, 1.0f);
    return particle;
}

const Sprite& ParticleEffect::SpriteFor(std::uint32_t seed) const {
    // An empty list and a null entry both fall back to the built-in shape.
    const Sprite* sprite = sprites.empty() ? nullptr : OneOfThese(sprites, seed, kLook).get();
    return sprite ? *sprite : SpriteOf(shape);
}

}  // namespace Platform
