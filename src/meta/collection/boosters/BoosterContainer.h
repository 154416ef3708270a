#pragma once

#include "meta/collection/boosters/BoosterPage.h"

namespace Engine {
class ParticleSystem;
class UISprite;
}  // namespace Engine

namespace Brackwater {

class AutoRotation;
class BaseBooster;

/// The pack itself: it rocks while it waits, then squeezes and bursts into two halves.
class BoosterContainer : public BoosterPage {
public:
    void Show(const BaseBooster& booster);
    void ShowDestructionAnimation();

    /// The squeeze is over; the burst follows in the same frame.
    void OnCrackAnimationComplete(Action callback) { _onCrackAnimationComplete.Add(std::move(callback)); }
    void OnCracked(Action callback) { _onCracked.Add(std::move(callback)); }

    void OnCreate() override;

    DESCRIBE(BoosterContainer, BoosterPage,
             FIELDS(_sprIcon, _sprPart1, _sprPart2, _autoRotation, _crackParticles, _part1MovingOffset,
                    _part2MovingOffset))

private:
    struct Piece {
        Ref<Object> object;
        Vec3 startPoint{0};
        Vec3 startScale{1};
    };

    void OnGone() override;
    void SetCracked(bool isCracked);
    void Crack();
    Tween ScalePieces(float factor, float duration);
    Tween MoveHalves(float share, Ease ease);

    Ref<UISprite> _sprIcon;
    Ref<UISprite> _sprPart1;
    Ref<UISprite> _sprPart2;
    Ref<AutoRotation> _autoRotation;
    Ref<ParticleSystem> _crackParticles;
    Vec3 _part1MovingOffset{0};
    Vec3 _part2MovingOffset{0};

    Piece _icon;
    Piece _part1;
    Piece _part2;
    TweenSlot _crackSequence;
    Event<> _onCrackAnimationComplete;
    Event<> _onCracked;
};

}  // namespace Brackwater
