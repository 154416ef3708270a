/*
 * Turns the held pointer into a point on the ground and draws a ballistic arc to it. Node events
 * supply the line, throw point and crosshair, and Execute does nothing until all three have
 * arrived. While the pointer is held, Aim stores the hit, rebuilds the line and raises OnHold.
 * When it is lifted, Execute raises OnRelease with the last stored hit, provided a path was
 * showing.
 */
#include "battle/cards/aiming/PredictionSystem.h"

#include "battle/cards/aiming/PredictionSettings.h"
#include "battle/cards/use/Battlefield.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/entities/RookNodes.h"
#include "game/settings/GameSettings.h"

namespace Brackwater {
namespace {

constexpr float LongestRay = 200;
constexpr float LowestApex = 0.01f;
// Keeps DrawPath finite: with a step of 0 its loop would never reach the flight time.
constexpr float ShortestStep = 0.01f;

const PredictionSettings& Tuning() {
    return *GameSettings::Instance()->predictionSettings;
}

}  // namespace

void PredictionSystem::AddedToEngine() {
    RookEngine::GetNodes<LineNode>().EventNodeAdded.Add(this, [this](LineNode& node) {
        _line = &node.Component1();
        ShowPath(false);
    });
    RookEngine::GetNodes<FirePointNode>().EventNodeAdded.Add(
        this, [this](FirePointNode& node) { _firePoint = &node.Component1().GetObject(); });
    RookEngine::GetNodes<CrosshairNode>().EventNodeAdded.Add(this, [this](CrosshairNode& node) {
        _crosshair = &node.Component1().GetObject();
        ShowPath(false);
    });
}

void PredictionSystem::RemovedFromEngine() {
    RookEngine::GetNodes<LineNode>().EventNodeAdded.Remove(this);
    RookEngine::GetNodes<FirePointNode>().EventNodeAdded.Remove(this);
    RookEngine::GetNodes<CrosshairNode>().EventNodeAdded.Remove(this);
}

void PredictionSystem::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (!isEnabled) ShowPath(false);
}

bool PredictionSystem::IsRelease() {
    return Input::PointerWentUp();
}

bool PredictionSystem::IsHold() {
    return Input::PointerIsHeld();
}

float PredictionSystem::TouchOffsetInPixels() {
    return Tuning().touchOffset * float(Screen::Height());
}

void PredictionSystem::Execute() {
    if (!_isEnabled || !IsInitialized() || !Camera::Main()) return;

    // Hiding the path first clears the flag tested here, so one aim is released once.
    if (IsRelease() && _isPathShowing) {
        ShowPath(false);
        OnRelease(_currentHitPoint);
    } else if (IsHold()) {
        Aim();
    }
}

void PredictionSystem::Aim() {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition() + Vec2(0, TouchOffsetInPixels()));
    const auto hit = Physics::Raycast(ray, LongestRay, Layer::Ground);
    // With the path hidden, lifting the pointer off the ground raises no OnRelease.
    if (!hit) return ShowPath(false);

    _currentHitPoint = hit->point;
    const Vec3 start = Battlefield::InCurrentStage(_firePoint->Position());
    const Vec3 offset = hit->point - start;
    // The apex lies half the straight distance above the target: a level target 6 away gives 3.
    // One 4 straight below gives -4 + 2 = -2, which is raised to 0.01.
    const float apex = std::max(offset.y + Length(offset) / 2, LowestApex);
    const auto flight = Ballistics::CalculatePathWithHeight(Length(Flat(offset)), offset.y, apex);
    DrawPath(start, Normalized(Flat(offset)), flight, std::max(Tuning().step, ShortestStep));
    OnHold(_currentHitPoint);
    // An OnHold handler may have switched the system off; passing true here would bring the hidden
    // path back.
    ShowPath(_isEnabled);
}

void PredictionSystem::DrawPath(Vec3 start, Vec3 direction, const Ballistics::Flight& flight, float step) {
    const Vec3 velocity = (direction * std::cos(flight.angle) + Axis::Up * std::sin(flight.angle)) * flight.speed;
    const auto at = [&](float t) { return start + velocity * t + Physics::Gravity * (t * t / 2); };

    _line->points.clear();
    // The landing point is added separately because the flight is rarely a whole number of steps:
    // 0.25 s at 0.1 gives points at 0, 0.1, 0.2 and 0.25.
    for (int i = 0; float(i) * step < flight.time; ++i) _line->points.push_back(at(float(i) * step));
    _line->points.push_back(at(flight.time));
    _crosshair->SetPosition(_line->points.back());
}

void PredictionSystem::ShowPath(bool isShowing) {
    _isPathShowing = isShowing;
    if (_line) _line->SetEnabled(isShowing);
    if (_crosshair) _crosshair->SetActive(isShowing);
}

}  // namespace Brackwater
