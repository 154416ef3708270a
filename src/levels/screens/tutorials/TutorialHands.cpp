/*
 * Moves two hint hands by frame time. One steers along way points with a velocity that carries
 * over from frame to frame; the other alternates press and release as tasks of an endless cycle,
 * which share _time and clear it at the end of each swing.
 */
#include "levels/screens/tutorials/TutorialHands.h"

#include "engine/core/Time.h"
#include "framework/log/A.h"
#include "framework/tasks/RookTaskManager.h"

namespace Brackwater {
namespace {

constexpr float SecondsBetweenTaps = 0.5f;

}  // namespace

void TutorialDragToMove::Start() {
    // Update indexes the way points and divides by the mass, so the component is switched off when
    // it lacks either.
    const bool cannotMove = wayPoints.empty() || mass <= 0;
    if (A::Assert(cannotMove, "The hand needs way points and a mass.", "[TutorialDragToMove]", &GetObject())) {
        SetEnabled(false);
    }
}

void TutorialDragToMove::Update() {
    const Vec3 goal = wayPoints[_index]->LocalPosition();
    const Vec3 desired = Normalized(goal - handPivot->LocalPosition()) * maxVelocity;
    const Vec3 steering = glm::min(desired - _velocity, maxForce) / mass;
    _velocity = glm::min(_velocity + steering * Time::Delta(), maxSpeed);
    handPivot->SetLocalPosition(handPivot->LocalPosition() + _velocity * Time::Delta());
    // The remainder closes the round: with 3 points, index 2 is followed by 0.
    if (Distance(handPivot->LocalPosition(), goal) <= arriveDistance) _index = (_index + 1) % int(wayPoints.size());
}

void TutorialTapToPlay::Start() {
    RookTaskManager::Do(this, /*isCycled=*/true)
        ->Task([this] { return Swing(false); })
        .Task([this] { return Swing(true); })
        .Delay(SecondsBetweenTaps);
}

void TutorialTapToPlay::Update() {
    if (_target) GetObject().SetPosition(_target->Position());
}

bool TutorialTapToPlay::Swing(bool isRelease) {
    _time += Time::Delta();
    const bool isOver = _time >= rotationDuration;
    // A long frame may overshoot, so the end is pinned to 1: 0.36 s of 0.3 s would give 1.2. A
    // duration of 0 is over at once and never divides.
    const float weight = rotationCurve.Evaluate(isOver ? 1 : _time / rotationDuration);
    handPivot->SetLocalRotation(glm::slerp(Euler(fromRotation), Euler(toRotation), isRelease ? 1 - weight : weight));
    if (isRelease) {
        handWave->GetObject().SetLocalScale(Lerp(fromScale, toScale, weight));
        handWave->SetAlpha(1 - weight);
    }
    if (isOver) _time = 0;
    return isOver;
}

}  // namespace Brackwater
