/*
 * Keeps a list of births for each system and turns it into quads only when a camera draws. The
 * clock advances the active systems; each step adds the births that fall within the elapsed time
 * and then drops those that have outlived their lifetime. Drawing asks the effect for a particle's
 * state from its seed and age, so a birth holds only what cannot be recomputed: its time,
 * lifetime, seed and origin.
 */
#include "platform/render/particle_system.h"

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/active_set.h"

namespace Platform {
namespace {

const ComponentType<ParticleSystem> kParticleSystemType("ParticleSystem");

constexpr std::size_t kMostParticles = 2000;
/// Keeps the seeds of two systems apart.
constexpr std::uint32_t kSeedsPerSystem = 100003;

/// Moves every system's seeds with the run's seed, without drawing on its stream.
std::uint32_t RunSeed() {
    // The product is 64 bits wide and its upper half is kept, because those bits depend on all the
    // lower bits of the seed.
    return static_cast<std::uint32_t>(Random::seed() * 0x9e3779b97f4a7c15u >> 32);
}

}  // namespace

/// Advances the active systems once a frame.
struct ParticleClock : Owner {
    ParticleClock() {
        Runtime::Current().EachFrame(Phase::Effects, *this, [] {
            ActiveSet<ParticleSystem>::Get().ForEach([](ParticleSystem& system) {
                system.Advance(system._useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
            });
        });
    }
};

void ParticleSystem::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    _effect.Fields(field);
    field("unscaled", _useUnscaledTime);
    field("playOnEnable", _playOnEnable);
}

void ParticleSystem::Play() {
    _births.clear();
    _lastOrigin.reset();
    _isEmitting = true;
    // A delay of 0.5 starts the clock at -0.5, and nothing is born before it reaches 0. The serial
    // is not reset, so a replay draws other seeds than the last one.
    _time = -_effect.delay;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Runtime::Get<ParticleClock>();
    ActiveSet<ParticleSystem>::Get().Add(*this);
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    ActiveSet<ParticleSystem>::Get().Remove(*this);
    _births.clear();
    _isEmitting = false;
}

void ParticleSystem::Advance(float seconds) {
    if (!isPlaying()) return;
    const bool isFirstStep = !_lastOrigin;
    // No origin is known until the first emission after Play, which marks the first step. A
    // prewarmed loop then jumps over its delay and one longest lifetime, so it opens fully
    // populated: with delay 1, lifetimes up to 3 and a frame of 0.02, the time goes from -1 to
    // 3.02.
    if (isFirstStep && _effect.loop && _effect.prewarm) seconds += _effect.delay + _effect.lifetime.y;

    const double from = _time;
    _time += seconds;
    if (_isEmitting) EmitBetween(from, _time);
    if (!_effect.loop && _time >= _effect.duration) _isEmitting = false;
    // Runs after the emission, so births from a long step that are already over are never drawn.
    std::erase_if(_births, [this](const Birth& birth) { return _time - birth.time >= birth.lifetime; });
}

void ParticleSystem::EmitBetween(double from, double to) {
    // Births are strung along the way that the emitter came, or a fast one would leave a trail of clumps.
    const Vec3 origin = _effect.worldSpace ? node().position() : kZero;
    // The first step has no previous origin and uses the current one for both ends, so no trail is
    // drawn from where an earlier run ended.
    const Vec3 previous = std::exchange(_lastOrigin, origin).value_or(origin);
    const auto emitAt = [&](double time, int count) {
        // The span includes its start but not its end, so a birth on the border of two steps
        // happens exactly once. This also keeps the division below from dividing by zero.
        if (time < from || time >= to) return;
        for (int i = 0; i < count; ++i) Emit(time, Lerp(previous, origin, (time - from) / (to - from)));
    };

    const double start = std::max(from, 0.0);
    const double end = _effect.loop ? to : std::min<double>(to, _effect.duration);
    if (_effect.rate > 0) {
        // Starts at or just before the span and lets emitAt reject what is too early. At rate 10
        // from 0.25 to 0.45, n starts at 2: 0.2 is rejected, 0.3 and 0.4 are born.
        for (double n = std::floor(start * _effect.rate); n / _effect.rate < end; ++n) emitAt(n / _effect.rate, 1);
    }
    // The cycle that is under way is visited again for its later bursts. With a duration of 2 and
    // a step from 3.9 to 4.1, cycle 1 can still give a burst at 3.95, and cycle 2 starts at 4.
    for (double cycle = std::floor(start / _effect.duration); cycle * _effect.duration < end; ++cycle) {
        emitAt(cycle * _effect.duration, _effect.burst);
        for (const auto& burst : _effect.bursts) emitAt(cycle * _effect.duration + burst.time, burst.count);
    }
}

void ParticleSystem::Emit(double time, Vec3 origin) {
    // A full system skips new births instead of replacing old ones.
    if (_births.size() >= kMostParticles) return;
    const std::uint32_t seed = id() * kSeedsPerSystem + _serial++ + RunSeed();
    _births.push_back({time, _effect.LifetimeOf(seed), seed, origin});
}

void ParticleSystem::Draw(RenderQueue& queue) const {
    if (_births.empty()) return;

    const glm::mat3 toWorld(node().worldMatrix());
    // Sizes follow the scale of the node's x axis alone, while positions go through the whole
    // matrix.
    const float scale = glm::length(toWorld[0]);
    const Node& eye = queue.camera().node();
    const bool isOnGround = _effect.facing == Facing::Ground;
    const Vec3 planeRight = isOnGround ? node().right() : eye.right();
    const Vec3 planeUp = isOnGround ? node().forward() : eye.up();
    const Color shade = tint();

    DrawList& list = AddFlat(queue);
    for (const Birth& birth : _births) {
        const Particle particle = _effect.At(birth.seed, _time - birth.time);
        // World space fixes only the origin of a particle; its offset still turns and scales with
        // the node as it is now.
        const Vec3 center = (_effect.worldSpace ? birth.origin : node().position()) + toWorld * particle.position;
        Vec2 reach = particle.size * (scale / 2);
        float angle = glm::radians(particle.angle);
        if (_effect.facing == Facing::Velocity) {
            const Vec3 velocity = toWorld * particle.velocity;
            const Vec2 seen{glm::dot(velocity, planeRight), glm::dot(velocity, planeUp)};
            // Turns the quad's up onto the velocity as seen in the plane, replacing the particle's
            // own rotation. For a velocity of (3, 0) the angle is -90 degrees, which makes up
            // equal to planeRight.
            angle = std::atan2(-seen.x, seen.y);
            // The reach is half a size, hence the 2: a seen speed of 4 with stretch 0.5 adds 1
            // here and 2 to the full height.
            reach.y += glm::length(seen) * _effect.stretch / 2;
        }
        const Vec3 right = (planeRight * std::cos(angle) + planeUp * std::sin(angle)) * reach.x;
        const Vec3 up = (planeUp * std::cos(angle) - planeRight * std::sin(angle)) * reach.y;
        // The sum of the absolute half axes is the half size of the smallest box around the turned
        // quad.
        const Vec3 extent = glm::abs(right) + glm::abs(up);
        if (!queue.Sees({center - extent, center + extent})) continue;

        const Sprite& sprite = _effect.SpriteFor(birth.seed);
        list.SetState(FlatState(sprite.texture(), _effect.blend));
        sprite.AddQuad(list, center, right, up, particle.color * shade);
    }
}

}  // namespace Platform
