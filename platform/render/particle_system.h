#pragma once

#include "platform/render/drawable.h"
#include "platform/render/particle_effect.h"

namespace Platform {

/// Plays a `ParticleEffect`, from the start each time it is activated. It never draws on the game's random source, but
/// its particles follow that source's seed.
class ParticleSystem : public Drawable {
public:
    void Fields(FieldVisitor& field) override;

    ParticleEffect& effect() { return _effect; }

    bool useUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }

    /// Starts again with no particles.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop() { _isEmitting = false; }
    /// Emitting, or with particles still alive.
    bool isPlaying() const { return _isEmitting || !_births.empty(); }
    int particleCount() const { return static_cast<int>(_births.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Bounds localBounds() const override { return {}; }
    void Draw(RenderQueue& queue) const override;

private:
    friend struct ParticleClock;

    struct Birth {
        double time;
        float lifetime;
        std::uint32_t seed;
        Vec3 origin;  ///< Where the emitter was, in the world.
    };

    void Advance(float seconds);
    void EmitBetween(double from, double to);
    void Emit(double time, Vec3 origin);

    ParticleEffect _effect;
    bool _useUnscaledTime = false;
    bool _playOnEnable = true;

    bool _isEmitting = false;
    double _time = 0;  ///< Since the delay ended.
    std::uint32_t _serial = 0;
    std::optional<Vec3> _lastOrigin;
    std::vector<Birth> _births;
};

}  // namespace Platform
