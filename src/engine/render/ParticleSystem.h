#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace Engine {

class ParticleEmitter;
class Sketch;

enum class ParticlePlayback {
    OneShot,       // plays when it appears, and destroys its object when it is over
    WhileEnabled,  // plays whenever it is switched on
    OnDemand,      // waits for Play
};
DESCRIBE_ENUM(ParticlePlayback, OneShot, WhileEnabled, OnDemand)

/// Plays a particle effect at its object. It keeps only a start time and a seed, so it costs nothing unless drawn.
class ParticleSystem : public Component {
public:
    std::vector<Ref<ParticleEmitter>> emitters;
    ParticlePlayback playback = ParticlePlayback::OneShot;

    /// Starts from the beginning, unless the effect is an endless one that is running.
    void Play();

    /// No more particles are born; those that live go on to their end.
    void Stop();

    /// Particles live, or are still to come.
    bool IsPlaying() const;

    /// Replaces the radius of every emitter that has one.
    void SetRadius(float radius) { _radius = radius; }

    void Draw(Sketch& sketch, const Mat4& toWorld) const;

    void OnEnable() override;
    void OnDisable() override { _startTime.reset(); }

    DESCRIBE(ParticleSystem, Component, FIELDS(emitters, playback), PROPERTIES(IsPlaying), METHODS(Play, Stop))

private:
    double Age() const;
    double Lifetime() const;

    std::optional<double> _startTime;
    double _stopAge = 0;
    uint32_t _seed = 0;
    std::optional<float> _radius;
};

}  // namespace Engine
