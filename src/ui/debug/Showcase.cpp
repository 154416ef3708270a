/*
 * Turns the shown model by the slider and drives its animator from the buttons. Triggers and loops
 * both go through StopLoops first, so that an earlier walking or flying loop does not run on
 * beneath the new animation.
 */
#include "ui/debug/Showcase.h"

#include "engine/core/Input.h"
#include "engine/host/Application.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {
namespace {

constexpr float FullTurn = 360;

}  // namespace

void Showcase::Update() {
    Vec3 angles = ToEuler(GetObject().Rotation());
    // Replaces the y angle alone and keeps the other two; a slider value of 0.25 gives 90 degrees.
    angles.y = rotator->Value() * FullTurn;
    GetObject().SetRotation(Euler(angles));
    if (Input::KeyWentDown("escape")) Application::Quit();
}

void Showcase::PlayAnimation(Symbol idle) {
    if (idle == lastPlayed) return;
    StopLoops();
    animator->SetTrigger(idle);
    lastPlayed = idle;
}

void Showcase::PlayLoop(Symbol loop) {
    StopLoops();
    animator->SetBool(loop, true);
}

void Showcase::StopLoops() {
    animator->SetBool(Symbol("isWalking"), false);
    animator->SetBool(Symbol("isFlying"), false);
}

void ShowcaseButton::OnCreate() {
    GetComponent<UIButtonTrigger>()->EventClick.Add(this, &ShowcaseButton::ClickHandler);
}

void ShowcaseButton::ClickHandler() {
    // A button with both names set plays the trigger and ignores the loop.
    if (!trigger.IsEmpty()) return showcase->PlayAnimation(trigger);
    if (!loop.IsEmpty()) return showcase->PlayLoop(loop);
    showcase->StopLoops();
}

}  // namespace Brackwater
