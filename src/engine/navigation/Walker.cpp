/*
 * Steers one walker along successive straight legs. `Plan` finds its place on the mesh, decides
 * whether it has arrived, renews the leg when needed and returns a wish; `Advance` then turns the
 * direction chosen for it into speed and a step. `Plan` has to come first in a frame, since
 * `Advance` relies on its place and leg.
 */
#include "engine/navigation/Walker.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using LegKind = NavMesh::Leg::Kind;

constexpr float Exact = 1e-3f;
constexpr float ArrivalDepth = 0.15f;  // it stops this far inside its stopping distance, so a nudge leaves it there
constexpr float CornerReach = 0.2f;
constexpr float LegSeconds = 0.5f;
constexpr float DestinationDrift = 0.5f;        // that a leg bears, plus
constexpr float DestinationDriftShare = 0.15f;  // this share of the distance
constexpr float Progress = 0.25f;
constexpr float NewErrand = 1.5f;       // a destination this far from the last one renews the patience
constexpr float TurnSharpness = 12;     // per second
constexpr float FinalApproach = 0.75f;  // within this it heads straight in, and cannot circle its destination
constexpr float StandingSpeed = 0.05f;

}  // namespace

void Walker::SetPosition(glm::vec2 position) {
    _place = {position};
    // The mesh's version is never 0, so the next `Plan` looks up the polygon for this point.
    _meshVersion = 0;
}

void Walker::SetDestination(glm::vec2 destination) {
    // The sum is not finite if either coordinate is not.
    if (!std::isfinite(destination.x + destination.y)) return;
    // A walker already under way keeps its leg, so a destination set anew in every frame does not
    // cause a search each time.
    if (!_hasDestination) _legSecondsLeft = 0;
    _destination = destination;
    _hasDestination = true;
}

void Walker::Stop() {
    _hasDestination = false;
    _velocity = {};
    _pace = 0;
}

Walker::Wish Walker::Plan(const NavMesh& mesh, float deltaTime) {
    if (speed <= 0) return {};
    if (_meshVersion != mesh.Version()) {
        _meshVersion = mesh.Version();
        _place = mesh.Nearest(_place.point);
        _legSecondsLeft = 0;
    }
    if (!_hasDestination) return {};

    const float remaining = glm::distance(Position(), _destination);
    // A stopping distance of 2 gives 1.85, and one of 0.2 gives 0.1, where subtracting the depth
    // alone would leave little.
    const float stopAt = std::max(stoppingDistance - ArrivalDepth, stoppingDistance / 2);
    // Once arrived, it stays so until it is pushed out of nearly the whole stopping distance: with
    // 2, it stops at 1.851 and sets off again at 1.999.
    _hasArrived = remaining <= stopAt + Exact || (_hasArrived && remaining < stoppingDistance - Exact);
    _legSecondsLeft -= deltaTime;
    if (_hasArrived) {
        _nearest = std::numeric_limits<float>::max();
        return {};
    }

    if (NeedsNewLeg()) {
        _leg = mesh.FirstLeg(_place, _destination);
        _legDestination = _destination;
        _legSecondsLeft = LegSeconds;
    }
    // Between searches a direct leg follows a moving destination.
    if (_leg.kind == LegKind::Direct) _leg.end = _destination;
    const float length = glm::distance(Position(), _leg.end);
    // This also keeps the division below from a length of zero.
    if (length <= (_leg.kind == LegKind::DeadEnd ? CornerReach : Exact)) return {};

    TrackProgress(length, deltaTime);
    return {(_leg.end - Position()) / length, _leg.kind == LegKind::Direct ? length - stopAt : length};
}

bool Walker::NeedsNewLeg() const {
    // Far off, a moved destination hardly changes the first leg: at 20 units it may drift by 3.5,
    // at 2 units by 0.8.
    const float drift = DestinationDrift + DestinationDriftShare * glm::distance(Position(), _destination);
    return _legSecondsLeft <= 0 || glm::distance(_legDestination, _destination) > drift ||
           (_leg.kind == LegKind::Corner && glm::distance(Position(), _leg.end) < CornerReach);
}

void Walker::TrackProgress(float remaining, float deltaTime) {
    _secondsWithoutProgress += deltaTime;
    // Only a gain of 0.25 over the best so far counts, so swaying to and fro does not renew the
    // patience.
    if (remaining > _nearest - Progress && glm::distance(_progressDestination, _leg.end) < NewErrand) return;
    _nearest = remaining;
    _progressDestination = _leg.end;
    _secondsWithoutProgress = 0;
}

void Walker::Advance(const NavMesh& mesh, const Wish& wish, glm::vec2 direction, glm::vec2 push, float deltaTime) {
    const bool isWaiting = direction == glm::vec2(0);
    float limit = isWaiting ? 0 : std::min(speed, wish.distance / deltaTime);
    // This is the highest speed from which it can still brake in time: with an acceleration of 8,
    // a quarter unit allows 2 units per second. Corners are passed without braking.
    if (_leg.kind != LegKind::Corner) limit = std::min(limit, std::sqrt(2 * acceleration * wish.distance));
    _pace = std::min(_pace + acceleration * deltaTime, limit);

    const bool isExact = !Avoids() || wish.distance < FinalApproach;
    // At 60 frames a second the velocity takes up a fifth of the difference in each. The cap at 1
    // keeps a long frame from overshooting.
    _velocity =
        isExact ? direction * _pace : glm::mix(_velocity, direction * _pace, std::min(1.0f, TurnSharpness * deltaTime));
    // Blending only approaches zero, so the rest is cut off.
    if (isWaiting && glm::length(_velocity) < StandingSpeed) _velocity = {};

    // The push is a distance, not a speed, and stays out of `_velocity`.
    const glm::vec2 step = _velocity * deltaTime + push;
    if (step != glm::vec2(0)) _place = mesh.Slide(_place, Position() + step);
}

}  // namespace Engine
