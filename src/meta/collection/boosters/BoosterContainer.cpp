/*
 * Plays a booster pack's life on screen. OnCreate notes where the whole pack and its halves rest,
 * Show puts them back there and dresses them for a booster, and ShowDestructionAnimation runs the
 * tweens that squeeze and split the pack. Listeners hear of the split through two events, raised
 * on either side of the swap from whole to halves.
 */
#include "meta/collection/boosters/BoosterContainer.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/UISprite.h"
#include "meta/collection/boosters/Boosters.h"
#include "ui/kit/widgets/AutoMotion.h"

namespace Brackwater {
namespace {

constexpr float SqueezeScale = 0.8f;
constexpr float SqueezeSeconds = 0.15f;
constexpr float FlightLegSeconds = 0.5f;

}  // namespace

// Has to run before any animation, because these poses are what Show restores and what the tweens
// are measured from.
void BoosterContainer::OnCreate() {
    const auto capture = [](Object& object) { return Piece{&object, object.LocalPosition(), object.LocalScale()}; };
    _icon = capture(_sprIcon->GetObject());
    _part1 = capture(_sprPart1->GetObject());
    _part2 = capture(_sprPart2->GetObject());
}

void BoosterContainer::Show(const BaseBooster& booster) {
    PopIn();
    // Stopped before the pieces are reset; a sequence still running would go on moving them.
    _crackSequence.Kill();
    _autoRotation->SetEnabled(true);
    for (const Piece& piece : {_icon, _part1, _part2}) {
        piece.object->SetLocalPosition(piece.startPoint);
        piece.object->SetLocalScale(piece.startScale);
    }
    SetCracked(false);

    SetIcon(booster.IconFullName()).SetIconPart1(booster.IconPart1name()).SetIconPart2(booster.IconPart2Name());
    _sprPart1->color = booster.PartsColor();
    _sprPart2->color = booster.PartsColor();
}

BoosterContainer& BoosterContainer::SetSprite(UISprite& sprite, std::string name) {
    sprite.SetSpriteName(std::move(name));
    return *this;
}

// Lasts 1.15 s: a 0.15 s squeeze to 0.8 of the size, the crack, then two flight legs of 0.5 s. The
// pieces grow back to full size during the first leg.
void BoosterContainer::ShowDestructionAnimation() {
    _autoRotation->SetEnabled(false);
    _crackSequence = Tween::Sequence(this)
                         .Append(ScalePieces(SqueezeScale, SqueezeSeconds))
                         .AppendCallback({this, &BoosterContainer::Crack})
                         .Append(ScalePieces(1, FlightLegSeconds))
                         .Join(MoveHalves(0.5f, Ease::Linear))
                         .Append(MoveHalves(1, Ease::OutCubic));
}

void BoosterContainer::Crack() {
    // Raised while the whole pack is still showing; _onCracked below comes once the halves have
    // replaced it.
    _onCrackAnimationComplete.RaiseOnce();
    SetCracked(true);
    _crackParticles->Play();
    _onCracked.RaiseOnce();
}

void BoosterContainer::SetCracked(bool isCracked) {
    _icon.object->SetActive(!isCracked);
    _part1.object->SetActive(isCracked);
    _part2.object->SetActive(isCracked);
}

Tween BoosterContainer::ScalePieces(float factor, float duration) {
    const Tween all = Tween::Sequence(this);
    for (const Piece& piece : {_icon, _part1, _part2}) {
        // Inserting each tween at time 0 makes the three run side by side, so the result lasts
        // `duration`, not three times that.
        all.Insert(0, Tween::Scale(this, *piece.object, piece.startScale * factor, duration));
    }
    return all;
}

Tween BoosterContainer::MoveHalves(float share, Ease ease) {
    const auto move = [&](const Piece& half, Vec3 offset) {
        return Tween::LocalMove(this, *half.object, (half.startPoint + offset) * share, FlightLegSeconds).SetEase(ease);
    };
    return Tween::Sequence(this).Append(move(_part1, _part1MovingOffset)).Join(move(_part2, _part2MovingOffset));
}

// Drops the listeners along with the animation, so whoever shows the pack again has to add its
// callbacks anew.
void BoosterContainer::OnGone() {
    _crackSequence.Kill();
    _onCrackAnimationComplete.Clear();
    _onCracked.Clear();
}

}  // namespace Brackwater
