/*
 * Draws one tab's states and turns a tap into either a click event or a refusal. The nav bar sets
 * the selected, locked, to-do and tutorial states from outside; the lock is the one that changes
 * what a tap does. Tweens are keyed by the sprite they move, so a new one first completes whatever
 * still runs on it.
 */
#include "ui/shell/navbar/NavBarButton.h"

#include "ui/kit/NumberText.h"
#include "ui/overlays/labels/FlyingLabelsController.h"

namespace Brackwater {
namespace {

constexpr float SelectSeconds = 0.25f;
constexpr float LockedAlpha = 0.5f;
constexpr float ShakeSeconds = 1;
constexpr float PunchSeconds = 0.5f;
constexpr float Punch = -0.125f;
constexpr int Vibrato = 5;
constexpr Shake Rattling{.strength = 25, .vibrato = Vibrato, .randomness = 0};
const Vec3 LockedTipPoint{0, -6.75f, 0};

}  // namespace

void NavBarButton::OnCreate() {
    SetLockedState(false, -1);
    SetToDoState(false);
    SetTutorialState(false);
    _btn->EventClick.Add(this, &NavBarButton::ClickHandler);
}

void NavBarButton::SetState(bool isSelected) {
    _sprBackground->GetObject().SetActive(isSelected);
    _lblDescription->color = isSelected ? _labelActiveColor : _labelInactiveColor;

    Object& icon = _sprIcon->GetObject();
    // Also ends a running shake, which uses the same key, so that the icon settles before it moves
    // and scales again.
    Tween::CompleteAll(_sprIcon);
    Tween::LocalMoveY(_sprIcon, icon, isSelected ? _iconActiveOffset : _iconInactiveOffset, SelectSeconds)
        .SetEase(Ease::OutBack);
    Tween::Scale(_sprIcon, icon, Vec3(isSelected ? _iconActiveScale : _iconInactiveScale), SelectSeconds);
}

// This leaves the dot alone, so the to-do state has to be set after the lock.
void NavBarButton::SetLockedState(bool isLocked, int unlockLevel) {
    _isLocked = isLocked;
    _unlockLevel = unlockLevel;
    _sprIcon->SetAlpha(isLocked ? LockedAlpha : 1);
    _sprLock->GetObject().SetActive(isLocked);
}

void NavBarButton::ShakeIcon() {
    Rattle(*_sprIcon);
}

void NavBarButton::ClickHandler() {
    if (!_isLocked) return OnNavBarButtonClick(_target);
    Rattle(*_sprLock);
    // With -1 the lock only shakes; with 12 the label gets the number 12.
    if (_unlockLevel < 0) return;
    The<FlyingLabelsController>().SpawnLabel(NumberedText("navBar_level", _unlockLevel), LockedTipPoint,
                                             LabelKind::Tip);
}

void NavBarButton::Rattle(UISprite& sprite) {
    Tween::CompleteAll(&sprite);
    Tween::ShakeRotation(&sprite, sprite.GetObject(), ShakeSeconds, Rattling).SetEase(Ease::OutSine);
    Tween::PunchScale(&sprite, sprite.GetObject(), Vec3(Punch), PunchSeconds, Vibrato);
}

}  // namespace Brackwater
