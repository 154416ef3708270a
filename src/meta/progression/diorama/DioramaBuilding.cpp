/*
 * Turns a count of coins into a height for the dissolve, and tells its owner when the target is
 * reached. SetCurrentValue is the way in: it updates the value and the height, and raises
 * OnBuildingFinished. After the set-up, the owner chooses which of the three stages is seen. The
 * tweens only move the object: a jump leads into a bounce, and the end of a bounce runs the
 * one-time callback.
 */
#include "meta/progression/diorama/DioramaBuilding.h"

#include "engine/render/ModelRenderer.h"
#include "meta/progression/diorama/SetupCheck.h"

namespace Brackwater {
namespace {

constexpr float TweenSeconds = 0.5f;
constexpr Vec3 CoinPunch{0.125f, 0, 0.125f};
constexpr Shake FinishShake{.strength = 5, .vibrato = 15, .randomness = 50};
constexpr float JumpHeight = 0.5f;

}  // namespace

void DioramaBuilding::OnCreate() {
    if (!_layout || !_dissolve || !_final) return A::Warning(NotSetOn("Some of building stages", *this));
    _startDissolveOffset = _currentDissolveOffset = Position().y;
    LendModelTo(*_layout);
    LendModelTo(*_dissolve);
    ShowLayout(false).ShowDissolve(false).ShowFinal(false);
}

void DioramaBuilding::SetCurrentValue(int value) {
    _currentValue = value;
    UpdateDissolveOffset();
    if (!IsFinished()) return;
    // The surplus is dropped before the event, so listeners see the capped value, and
    // Diorama::LoadData can subtract just what this building took.
    _currentValue = _targetValue;
    _scaleTween.Complete();
    OnBuildingFinished(*this);
}

void DioramaBuilding::UpdateDissolveOffset() {
    // With a start of 2, a top of 6 and 25 of 100 coins, the height is 3. The lower bound of 1
    // avoids a division by zero.
    const float progress = float(_currentValue) / float(std::max(_targetValue, 1));
    _currentDissolveOffset = _startDissolveOffset + progress * (_targetDissolveOffset - _startDissolveOffset);
}

void DioramaBuilding::PlayScaleTween() {
    // Coins may come faster than the half second that a punch lasts. One that is running is left
    // alone, so punches do not pile up.
    if (!_scaleTween.IsActive()) _scaleTween = Tween::PunchScale(this, GetObject(), CoinPunch, TweenSeconds, 0);
}

DioramaBuilding& DioramaBuilding::PlayBounceTween() {
    _bounceTween.Complete();
    _bounceTween = Tween::ShakeRotation(this, GetObject(), TweenSeconds, FinishShake);
    _bounceTween.OnComplete([this] { InvokeCallback(); });
    return *this;
}

DioramaBuilding& DioramaBuilding::PlayJumpTween() {
    _jumpTween.Complete();
    // In local space, since the diorama turns meanwhile.
    const auto arc = [this, ground = GetObject().LocalPosition()](float time) {
        // A parabola that is 0 at both ends and reaches JumpHeight at half time; at a quarter of
        // the time it is at 0.375.
        GetObject().SetLocalPosition(ground + Axis::Up * (JumpHeight * 4 * time * (1 - time)));
    };
    _jumpTween = Tween::Between(this, 0, 1, TweenSeconds, arc).SetEase(Ease::Linear);
    _jumpTween.OnComplete([this] { PlayBounceTween(); });
    return *this;
}

DioramaBuilding& DioramaBuilding::ShowStage(Object* stage, bool state) {
    if (stage) stage->SetActive(state);
    return *this;
}

/// A stage without a model of its own shows the final one.
void DioramaBuilding::LendModelTo(const Object& stage) const {
    const auto* finished = _final->GetComponent<ModelRenderer>();
    auto* renderer = stage.GetComponent<ModelRenderer>();
    if (finished && renderer && !renderer->model) renderer->model = finished->model;
}

}  // namespace Brackwater
