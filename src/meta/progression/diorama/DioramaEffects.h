#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// The dust round the top edge of the building that is growing.
class DioramaBuildProgressFX : public Component {
public:
    DioramaBuildProgressFX& SetPosition(Vec3 localPoint);
    DioramaBuildProgressFX& SetRadius(float radius);
    DioramaBuildProgressFX& SetHeight(float height);
    void Play();

    DESCRIBE(DioramaBuildProgressFX, Component, FIELDS(_particleSystem))

private:
    Ref<ParticleSystem> _particleSystem;
    Vec3 _position{0};
};

/// The rays and confetti round a building that has just been finished.
class DioramaBuildFinishedFX : public Component {
public:
    DioramaBuildFinishedFX& SetPosition(Vec3 localPoint);
    DioramaBuildFinishedFX& SetRadius(float radius);
    void Play();

    DESCRIBE(DioramaBuildFinishedFX, Component, FIELDS(_particleSystem, _raysParticleSystem))

private:
    Ref<ParticleSystem> _particleSystem;
    Ref<ParticleSystem> _raysParticleSystem;
};

}  // namespace Brackwater
