/*
 * Draws particles without storing any: the seed and an index give each its own random stream, and
 * its look at a given age is worked out afresh. Draw finds the indices that may be alive,
 * DrawParticle rolls and places each one, LaunchOf gives its start and PositionAt its path. The
 * rolls are repeated for every frame, so their number and order must not depend on age, or a
 * living particle would jump.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/frame/Sketch.h"
#include "engine/render/particles/Trail.h"

namespace Engine {
namespace {

constexpr float MostParticles = 2000;  // of one emitter at a time
constexpr float GoldenTurn = 0.618034f;
constexpr float HeadingSeconds = 0.01f;
constexpr float TumbleRadiansPerSecond = 11;
constexpr float LiftPerSize = 0.5f;

float Pick(RandomStream& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

float OverLife(const Curve& curve, float progress) {
    return curve.IsEmpty() ? 1 : curve.Evaluate(progress);
}

// Seed and index fill the two halves of one number, so each pair starts its own scrambler; two of
// its outputs seed the stream that the particle rolls from.
RandomStream StreamOf(uint32_t seed, int64_t index) {
    RandomStream scrambler(uint64_t{seed} << 32 ^ uint64_t(index));
    const uint64_t high = scrambler.Next();
    return RandomStream(high << 32 | scrambler.Next());
}

}  // namespace

float ParticleEmitter::Lifetime() const {
    if (rate > 0 && duration <= 0) return std::numeric_limits<float>::infinity();
    return delay + duration + life.y;
}

void ParticleEmitter::OnLoaded() {
    // A burst of 100 and 50 a second that live up to 4 s make 300 at a time. An emitter that fails
    // is emptied, with a life above 0 because progress divides by it.
    if (life.x > 0 && life.y >= life.x && rate >= 0 && float(count) + rate * life.y <= MostParticles) return;
    Log::Error("{}: an emitter needs a rising life above 0, and at most {} particles", Path(), MostParticles);
    life = Vec2(1);
    count = 0;
    rate = 0;
}

void ParticleEmitter::Draw(Sketch& sketch, const Run& run) const {
    const double age = run.age - delay;
    // Counted from the end of the delay. It is below 0 while the delay lasts, or if the effect was
    // stopped within it, and then not even the burst appears.
    const double lastBirth = std::min({age, run.stopAge - delay, duration > 0 ? duration : age});
    if (lastBirth < 0) return;
    if (age < life.y) {
        for (int i = 0; i < count; ++i) DrawParticle(sketch, run, i, float(age));
    }
    if (rate <= 0) return;
    // Starts with the oldest that may still live: at age 5, with rate 10 and lives up to 2, i runs
    // from 30 to 50. Those whose own life was shorter are dropped in DrawParticle.
    for (auto i = int64_t(std::max(age - life.y, 0.0) * rate); double(i) / rate <= lastBirth; ++i) {
        // The burst holds the first `count` indices, so these come after it.
        DrawParticle(sketch, run, count + i, float(age - double(i) / rate));
    }
}

void ParticleEmitter::DrawParticle(Sketch& sketch, const Run& run, int64_t index, float age) const {
    RandomStream random = StreamOf(run.seed, index);
    const float progress = age / Pick(random, life);
    if (progress >= 1 || (run.trail && !run.trail->WasMoving(age))) return;
    // toWorld is where the object is now; this shift takes the particle back to where the trail
    // was at its birth.
    const Vec3 leftBehind = run.trail ? run.trail->PositionAgo(age) - run.trail->Position() : Vec3();

    const Launch launch = LaunchOf(random, index, run.radius);
    const auto worldAt = [&](float time) { return Vec3(run.toWorld * Vec4(PositionAt(launch, time), 1)); };
    const Vec3 position = worldAt(age);
    const float width = Pick(random, size) * OverLife(sizeOverLife, progress) * run.scale;
    const float startAngle = Pick(random, angle);
    const float turn = glm::radians(startAngle + Pick(random, spin) * age);

    const bool liesFlat = facing == ParticleFacing::Ground;
    const Vec3 planeRight = liesFlat ? Axis::Right : sketch.Right();
    const Vec3 planeUp = liesFlat ? Axis::Forward : sketch.Up();
    Vec2 top(std::sin(turn), std::cos(turn));
    if (facing == ParticleFacing::Motion) {
        const Vec3 heading = worldAt(age + HeadingSeconds) - position;
        const Vec2 onScreen(glm::dot(heading, planeRight), glm::dot(heading, planeUp));
        // A particle that flies straight along the view has no heading on the screen and keeps its
        // rolled angle.
        if (glm::length(onScreen) > 0) top = glm::normalize(onScreen);
    }
    // The height shrinks through 0 and turns negative, so the sprite seems to flip over.
    const float flip = facing == ParticleFacing::Tumble ? std::cos(startAngle + age * TumbleRadiansPerSecond) : 1;

    Quad& quad =
        sketch.Sprite(sprite, position + leftBehind, (planeRight * top.y - planeUp * top.x) * width / 2.f,
                      (planeRight * top.x + planeUp * top.y) * width * stretch * flip / 2.f, ColorAt(progress, random));
    quad.additive = additive;
    // Adds to the lift that the sketch has set: a width of 2 gives 1 more.
    if (!liesFlat) quad.lift += width * LiftPerSize;
}

ParticleEmitter::Launch ParticleEmitter::LaunchOf(RandomStream& random, int64_t index, float shapeRadius) const {
    // A steady stream steps by 0.618 of a turn, which keeps births spread round the rim however
    // many there are. A burst shares the turn out evenly with some jitter: of 4, index 1 lands
    // between 0.25 and 0.375.
    const double turns = rate > 0 ? double(index) * GoldenTurn : (double(index) + random.Value() / 2) / count;
    const auto round = float(std::fmod(turns, 1) * 2 * Pi);
    const Vec2 rim(std::cos(round), std::sin(round));
    const Vec3 inBall = random.InsideUnitSphere();

    Vec3 point;
    switch (shape) {
        case EmitterShape::Sphere: point = inBall; break;
        case EmitterShape::Dome: point = {inBall.x, std::abs(inBall.y), inBall.z}; break;
        // The square root spreads points evenly over the area; without it they would crowd the
        // centre.
        case EmitterShape::Disc: point = Vec3(rim.x, 0, rim.y) * std::sqrt(random.Value()); break;
        case EmitterShape::Ring: point = {rim.x, 0, rim.y}; break;
        case EmitterShape::Wheel: point = {rim, 0}; break;
        case EmitterShape::Line: point = Axis::Right * random.Range(-1.f, 1.f); break;
    }
    return {point * shapeRadius, Normalized(point) * Pick(random, speed) + velocity};
}

Vec3 ParticleEmitter::PositionAt(const Launch& launch, float age) const {
    // The exact path under a drag that is proportional to speed.
    const float glide = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // Drag limits the glide to 1 / drag: at drag 2, a launch speed of 4 carries at most 2 units.
    // Without drag, the plain formulas also avoid a division by 0.
    const float fall = drag > 0 ? (age - glide) / drag : age * age / 2;
    const Vec3 position = launch.position + launch.velocity * glide - Axis::Up * gravity * fall;
    // The orbit turns the path about the emitter's own axis; the offset is added after it and
    // doesn't turn.
    return offset + (orbit == 0 ? position : AngleAxis(orbit * age, Axis::Up) * position);
}

Color ParticleEmitter::ColorAt(float progress, RandomStream& random) const {
    Color color = palette.empty() ? Color::White() : palette[random.Range(0, int(palette.size()))];
    if (!colors.empty()) {
        // With 3 colours, progress 0.75 gives place 1.5, halfway between the second and the third.
        const float place = progress * float(colors.size() - 1);
        const auto before = size_t(place);
        // The limit matters for a single colour, which has no next one.
        color = color * Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - float(before));
    }
    return color.WithAlpha(color.a * OverLife(alphaOverLife, progress));
}

}  // namespace Engine
