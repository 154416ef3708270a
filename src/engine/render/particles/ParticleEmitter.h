#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace Engine {

class RandomStream;
class Sketch;
class Trail;

/// Where particles are born, and so which way is outward.
enum class EmitterShape {
    Sphere,  // within a ball
    Dome,    // within its upper half
    Disc,    // within a level circle
    Ring,    // evenly round a level circle
    Wheel,   // evenly round an upright circle that faces along z
    Line,    // along x, to either side
};
DESCRIBE_ENUM(EmitterShape, Sphere, Dome, Disc, Ring, Wheel, Line)

enum class ParticleFacing {
    Camera,
    Ground,  // lies flat
    Motion,  // faces the camera, with its top along its path
    Tumble,  // flips over and over, as paper does
};
DESCRIBE_ENUM(ParticleFacing, Camera, Ground, Motion, Tumble)

/// One layer of a particle effect. A particle's whole life follows from its random numbers and its age, so nothing is
/// simulated. Lengths are in the space of the effect's object; a pair is a range that each particle draws from.
class ParticleEmitter : public Asset {
public:
    std::string sprite = "glow";  // under Sprites/Particles
    ParticleFacing facing = ParticleFacing::Camera;
    float additive = 0;  // 0 covers what is behind it, 1 only adds light

    float delay = 0;
    int count = 0;       // born at once
    float rate = 0;      // born per second
    float duration = 0;  // of the rate; 0 goes on until the system is stopped
    Vec2 life{0.5f};

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    Vec3 offset;
    Vec2 speed;     // outward
    Vec3 velocity;  // added to that
    float gravity = 0;
    float drag = 0;   // per second
    float orbit = 0;  // degrees per second round y

    Vec2 size{1};
    float stretch = 1;  // height over width
    Curve sizeOverLife;
    Vec2 angle;  // degrees
    Vec2 spin;   // degrees per second

    std::vector<Color> colors;   // spread evenly over the life
    std::vector<Color> palette;  // each particle draws one, which multiplies those
    Curve alphaOverLife;

    /// Seconds from the start of the effect until the last particle has died; infinite for a stream without an end.
    float Lifetime() const;

    /// Where an emitter stands and how far its effect has come.
    struct Run {
        Mat4 toWorld;
        float scale = 1;
        float radius = 0;
        uint32_t seed = 0;
        double age = 0;
        double stopAge = 0;  // nothing is born after this
        const Trail* trail = nullptr;
    };

    void Draw(Sketch& sketch, const Run& run) const;

    void OnLoaded() override;

    DESCRIBE(ParticleEmitter, Asset, FIELDS(sprite, facing, additive, delay, count, rate, duration, life),
             FIELDS(shape, radius, offset, speed, velocity, gravity, drag, orbit),
             FIELDS(size, stretch, sizeOverLife, angle, spin, colors, palette, alphaOverLife))

private:
    struct Launch {
        Vec3 position;
        Vec3 velocity;
    };

    void DrawParticle(Sketch& sketch, const Run& run, int64_t index, float age) const;
    Launch LaunchOf(RandomStream& random, int64_t index, float shapeRadius) const;
    Vec3 PositionAt(const Launch& launch, float age) const;
    Color ColorAt(float progress, RandomStream& random) const;
};

}  // namespace Engine
