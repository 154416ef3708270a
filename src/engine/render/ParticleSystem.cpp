/*
 * Runs an effect as a clock. Play records a start time and a seed, and what is drawn or still
 * alive follows from the age since then. Age reads the start time unchecked, so it may be called
 * only once there is one.
 */
#include "engine/render/ParticleSystem.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/particles/Trail.h"

namespace Engine {

void ParticleSystem::Play() {
    // Stop makes even an endless effect's lifetime finite, so after it Play does restart.
    if (_startTime && std::isinf(Lifetime())) return;
    _startTime = Time::Now();
    _stopAge = std::numeric_limits<double>::infinity();
    _seed = Random::Decoration().Next();
}

void ParticleSystem::Stop() {
    if (_startTime) _stopAge = std::min(_stopAge, Age());
}

bool ParticleSystem::IsPlaying() const {
    return _startTime && Age() < Lifetime();
}

void ParticleSystem::Draw(Sketch& sketch, const Mat4& toWorld) const {
    if (!IsPlaying()) return;
    ParticleEmitter::Run run{
        .toWorld = toWorld, .scale = Length(toWorld[0]), .seed = _seed, .age = Age(), .stopAge = _stopAge};
    run.trail = GetComponent<Trail>();
    for (const ParticleEmitter* emitter : emitters) {
        if (!emitter) continue;
        // An emitter with radius 0 stays a point, whatever SetRadius gave.
        run.radius = emitter->radius > 0 ? _radius.value_or(emitter->radius) : 0;
        ++run.seed;
        emitter->Draw(sketch, run);
    }
}

void ParticleSystem::OnEnable() {
    if (playback == ParticlePlayback::OnDemand) return;
    Play();
    if (playback == ParticlePlayback::OneShot && std::isfinite(Lifetime())) GetObject().DestroyAfter(float(Lifetime()));
}

double ParticleSystem::Age() const {
    return Time::Now() - *_startTime;
}

double ParticleSystem::Lifetime() const {
    double lifetime = 0;
    for (const ParticleEmitter* emitter : emitters) {
        // Stopped at 2 s, an endless emitter with lives up to 1.5 s ends at 3.5 s.
        if (emitter) lifetime = std::max(lifetime, std::min<double>(emitter->Lifetime(), _stopAge + emitter->life.y));
    }
    return lifetime;
}

}  // namespace Engine
