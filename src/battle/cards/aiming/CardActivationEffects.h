#pragma once

#include "engine/core/Component.h"
#include "framework/Namespaces.h"

namespace Engine {
class UIPanel;
}

namespace Brackwater {

class Card;

/// Holds the picture of a played card over the place where it fell; it bounces, fades and removes itself.
class CardPanel : public Component {
public:
    Ref<UIPanel> panel;
    float fadeDuration = 1;
    float scaleDuration = 0.5f;
    float scaleFactor = 0.1f;

    void OnCreate() override;

    DESCRIBE(CardPanel, Component, FIELDS(panel, fadeDuration, scaleDuration, scaleFactor))
};

/// Shows the card and a wave where a card is dropped. In a level it comes after `PlayerAttackMediator`, so that a card
/// that was handed back shows nothing.
class CardActivationEffects : public Component {
public:
    void ShowEffects(Vec3 point);

    void Start() override;

    DESCRIBE(CardActivationEffects, Component)

private:
    void ShowCardOnLevel(const Card& card, Vec3 point);
    void ShowWaveEffect(Vec3 point);
};

}  // namespace Brackwater
