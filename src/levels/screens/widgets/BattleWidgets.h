#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/ui/UISprite.h"
#include "ui/kit/pattern/FadingView.h"

namespace Brackwater {

// Widgets for templates to carry. No screen uses them at present.

enum class ButtonBuyState { Full, Add, Cooldown };
DESCRIBE_ENUM(ButtonBuyState, Full, Add, Cooldown)

/// Buys a card, unless the hand is full or the button is cooling down.
class ButtonBuyCard : public FadingView {
public:
    Event<> EventBuy;

    /// Every frame from the end of the cooldown, until a listener sets another state.
    Event<> EventCooldownExpired;

    Ref<UIButtonTrigger> btnBuyCard;
    Ref<Object> progress;
    Ref<UISprite> progressFill;
    Ref<Object> sprAddCard;
    Ref<Object> lblFull;
    float Cooldown = 1;

    ButtonBuyState ButtonState() const { return _state; }
    void SetState(ButtonBuyState state);

    void Show() override;
    void OnCreate() override;
    void Update() override;

    DESCRIBE(ButtonBuyCard, FadingView, FIELDS(btnBuyCard, progress, progressFill, sprAddCard, lblFull, Cooldown),
             PROPERTIES(ButtonState))

private:
    ButtonBuyState _state = ButtonBuyState::Full;
    float _cooldownTime = 0;
};

/// A fight button that fades in and out.
class ButtonFight : public FadingView {
public:
    Event<> OnClick;

    Ref<UIButtonTrigger> btnTrigger;

    void OnCreate() override { Forward(*btnTrigger, OnClick); }

    DESCRIBE(ButtonFight, FadingView, FIELDS(btnTrigger))
};

/// A sight whose marks jump apart at a shot, and close again.
class CrossChair : public UIElement {
public:
    struct Item {
        Ref<Object> transform;
        Vec3 defaultPos{0};
        Vec3 outPos{0};

        DESCRIBE(Item, void, FIELDS(transform, defaultPos, outPos))
    };

    Curve animationCurve;
    float animationTime = 0.25f;
    std::vector<Item> items;

    void ShotAnimation();

    DESCRIBE(CrossChair, UIElement, FIELDS(animationCurve, animationTime, items))

private:
    void Close(float weight);

    TweenSlot _tweenShot;
};

}  // namespace Brackwater
