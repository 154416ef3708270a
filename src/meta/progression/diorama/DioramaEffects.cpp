/*
 * Places, sizes and starts the particle bursts of a diorama building. The setters return their own
 * object so that calls can be chained, and a radius or a start is passed over when the particle
 * system it needs is not linked.
 */
#include "meta/progression/diorama/DioramaEffects.h"

namespace Brackwater {
namespace {

/// Coins arrive every frame, and a burst that was started over each time would never be seen.
void PlayUnlessPlaying(ParticleSystem* particles) {
    if (particles && !particles->IsPlaying()) particles->Play();
}

}  // namespace

DioramaBuildProgressFX& DioramaBuildProgressFX::SetPosition(Vec3 localPoint) {
    _position = localPoint;
    GetObject().SetLocalPosition(localPoint);
    return *this;
}

DioramaBuildProgressFX& DioramaBuildProgressFX::SetRadius(float radius) {
    if (_particleSystem) _particleSystem->SetRadius(radius);
    return *this;
}

DioramaBuildProgressFX& DioramaBuildProgressFX::SetHeight(float height) {
    // Only the height changes; x and z come from the point last given to SetPosition. After
    // SetPosition({2, 0, 3}), SetHeight(5) puts the object at (2, 5, 3).
    GetObject().SetLocalPosition({_position.x, height, _position.z});
    return *this;
}

void DioramaBuildProgressFX::Play() {
    PlayUnlessPlaying(_particleSystem);
}

DioramaBuildFinishedFX& DioramaBuildFinishedFX::SetPosition(Vec3 localPoint) {
    GetObject().SetLocalPosition(localPoint);
    return *this;
}

DioramaBuildFinishedFX& DioramaBuildFinishedFX::SetRadius(float radius) {
    if (_raysParticleSystem) _raysParticleSystem->SetRadius(radius);
    return *this;
}

void DioramaBuildFinishedFX::Play() {
    PlayUnlessPlaying(_particleSystem);
}

}  // namespace Brackwater
