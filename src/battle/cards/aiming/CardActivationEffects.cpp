/*
 * Answers the release of an aimed card with a fading copy of it and a wave at the drop point.
 * `ShowEffects` asks `CardsSystem` for the card, so it has to run while the card is still selected
 * there. If either prefab is missing, its effect is skipped.
 */
#include "battle/cards/aiming/CardActivationEffects.h"

#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/hand/CardsSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/UIPanel.h"
#include "framework/core/RookEngine.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float WaveSeconds = 3;

}  // namespace

void CardPanel::OnCreate() {
    Tween::PunchScale(this, GetObject(), Vec3(scaleFactor), scaleDuration, 1, 1);
    // The end of this fade removes the panel with the copied card below it, so a `scaleDuration`
    // longer than `fadeDuration` is cut short.
    DoAlpha(*panel, 0, fadeDuration).OnComplete({this, [this] { GetObject().Destroy(); }});
}

void CardActivationEffects::Start() {
    The<PredictionSystem>().OnRelease.Add(this, &CardActivationEffects::ShowEffects);
}

void CardActivationEffects::ShowEffects(Vec3 point) {
    const Card* card = The<CardsSystem>().SelectedCard();
    if (!card) return;
    ShowCardOnLevel(*card, point);
    ShowWaveEffect(point);
}

void CardActivationEffects::ShowCardOnLevel(const Card& card, Vec3 point) {
    const auto* prefab = Resources::Load<CardPanel>("Prefabs/CardPanel");
    if (!prefab) return;

    Object& holder = Instantiate(*prefab, point, NoRotation, &GetObject()).panel->GetObject();
    Card& copy = Instantiate(card, &holder);
    copy.SetUIElementsLayer(holder.GetLayer());
    // Whatever place, turn and scale the copy starts with is replaced, so that it sits square on
    // the panel.
    copy.GetObject().SetLocalPosition(Vec3(0));
    copy.GetObject().SetLocalRotation(NoRotation);
    copy.GetObject().SetLocalScale(1);
    // The copy is only a picture and must not take taps.
    copy.Deactivate();
}

void CardActivationEffects::ShowWaveEffect(Vec3 point) {
    if (const Object* wave = Resources::Load("Prefabs/WaveEffect")) {
        Instantiate(*wave, point, NoRotation, &GetObject()).DestroyAfter(WaveSeconds);
    }
}

}  // namespace Brackwater
