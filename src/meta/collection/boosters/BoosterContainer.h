#pragma once

#include "engine/ui/UISprite.h"
#include "meta/collection/boosters/BoosterPage.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Brackwater {

class AutoRotation;
class BaseBooster;

/// The pack itself: it rocks while it waits, then squeezes and bursts into two halves.
class BoosterContainer : public BoosterPage {
public:
    void Show(const BaseBooster& booster);
    void ShowDestructionAnimation();

    // The sprite names of the whole pack and of its halves.
    const std::string& Icon() const { return _sprIcon->SpriteName(); }
    const std::string& IconPart1() const { return _sprPart1->SpriteName(); }
    const std::string& IconPart2() const { return _sprPart2->SpriteName(); }
    BoosterContainer& SetIcon(std::string name) { return SetSprite(*_sprIcon, std::move(name)); }
    BoosterContainer& SetIconPart1(std::string name) { return SetSprite(*_sprPart1, std::move(name)); }
    BoosterContainer& SetIconPart2(std::string name) { return SetSprite(*_sprPart2, std::move(name)); }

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
    BoosterContainer& SetSprite(UISprite& sprite, std::string name);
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
