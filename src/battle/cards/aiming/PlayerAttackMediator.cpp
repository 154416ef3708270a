/*
 * Joins the hand to the aiming. Choosing a card turns on the prediction and sets up both
 * highlighters; each hold then moves the circle and the trigger, and a release hands the lit units
 * to `Card::Use`. In between, `LateUpdate` keeps the aim in view by hiding labels over lit units
 * and the card over the circle. `UnselectCard` ends the aim, both after a release and when the
 * hand drops its choice.
 */
#include "battle/cards/aiming/PlayerAttackMediator.h"

#include "battle/cards/aiming/CircleDecal.h"
#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/aiming/UnitsHighlighter.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/Unit.h"
#include "battle/units/spawning/NewEntityCheck.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/save/SaveSystem.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/overlays/labels/FlyingLabelsController.h"

namespace Brackwater {
namespace {

/// UI units above a unit's collider that count as the unit's own: its badge shows there.
constexpr float BadgeRoom = 40;
constexpr float CircleClearance = 24;   // UI units between the circle and the lifted card
constexpr int CircleSamples = 32;       // points of the circle that are projected to find where it is on the screen
constexpr float ReturnSeconds = 0.25f;  // for the card to fade back in once the circle is clear of it

/// A card earns its reward once at each of its upgrade levels.
void RewardFirstUse(const Card& card, Vec3 point) {
    auto* check = card.GetComponent<NewEntityCheck>();
    // The level goes in as text, so a card at level 2 is checked with 2, apart from its use at
    // level 1. A card without the check, or with it switched off, earns nothing.
    if (check && check->performCheck && !check->CheckEntity({}, std::to_string(card.CurrentLevel()))) {
        RewardDiscovery("flyingLabels_playerAttackMediator_new", point);
    }
}

}  // namespace

void PlayerAttackMediator::Start() {
    The<CardsSystem>().OnCardSelected.Add(this, &PlayerAttackMediator::SelectCard);
    The<CardsSystem>().OnCardUnselected.Add(this, &PlayerAttackMediator::UnselectCard);
    The<PredictionSystem>().OnRelease.Add(this, &PlayerAttackMediator::Attack);
    The<PredictionSystem>().OnHold.Add(this, &PlayerAttackMediator::ShowDecal);
    HideDecal();
}

void PlayerAttackMediator::ClearLitUnits() {
    // Built anew at each call, since units move and the lit ones change. A unit without a collider
    // adds no area.
    _litAreas.clear();
    for (const UnitsHighlighter* highlighter : {playerUnitsHighlighter.Get(), enemyUnitsHighlighter.Get()}) {
        for (const Unit* unit : highlighter->HighlightedUnits()) {
            const auto* collider = unit->GetComponent<Collider>();
            if (!collider) continue;
            const Volume volume = collider->WorldVolume();
            Rect area = ConvertToUIRect(volume.center, volume.Extents());
            area.max.y += BadgeRoom;
            _litAreas.push_back(area);
        }
    }
    if (!_litAreas.empty()) The<FlyingLabelsController>().HideLabelsOver(_litAreas);
}

void PlayerAttackMediator::SelectCard(Card& card) {
    _selectedCard = &card;
    The<PredictionSystem>().SetEnabled(true);
    playerUnitsHighlighter->SetEnabled(card.IsAffectingPlayerUnits());
    enemyUnitsHighlighter->SetEnabled(card.IsAffectingEnemyUnits());
    for (UnitsHighlighter* highlighter : {playerUnitsHighlighter.Get(), enemyUnitsHighlighter.Get()}) {
        // Both sides get the full limit, not a share of it.
        highlighter->maxHighlightedUnits = card.UpgradedAffectedUnits();
        highlighter->lightsUnits = !card.GoesOnEmptyGround();
    }
}

void PlayerAttackMediator::UnselectCard() {
    _selectedCard = nullptr;
    The<PredictionSystem>().SetEnabled(false);
    playerUnitsHighlighter->Clear();
    enemyUnitsHighlighter->Clear();
    HideDecal();
}

void PlayerAttackMediator::ShowDecal(Vec3 point) {
    if (!_selectedCard) return;
    // Kept for `CoversCircle`, which runs from `LateUpdate` and isn't handed the point.
    _aimPoint = point;
    circleDecal->radius = _selectedCard->UpgradedRadius();
    circleDecal->Show();
    circleDecal->Draw(point);
    unitTrigger->SetRadius(_selectedCard->UpgradedRadius());
    unitTrigger->GetObject().SetPosition(point);
    unitTrigger->SetActive(true);
}

// After the tweens, so that the card is measured where it is drawn in this frame.
void PlayerAttackMediator::LateUpdate() {
    Card* card = _selectedCard;
    if (!card) return;
    ClearLitUnits();
    // Until the first hold `_aimPoint` is still that of an earlier aim, so it counts only while
    // the circle shows.
    const bool isInTheWay = circleDecal->Active() && CoversCircle(*card);
    // Hiding is immediate but the return is gradual: a frame of 0.05 s adds 0.2, so the card is
    // back after five such frames.
    card->SetAlpha(isInTheWay ? 0 : std::min(1.0f, card->Alpha() + Time::Delta() / ReturnSeconds));
}

// Compares upright boxes in screen pixels, so the card can count as covering when it only meets a
// corner of the circle's box.
bool PlayerAttackMediator::CoversCircle(const Card& card) const {
    const Camera* camera = Camera::Main();
    const float uiHeight = UISize().y;
    if (!camera || uiHeight <= 0) return false;

    std::optional<Rect> circle;
    for (int i = 0; i < CircleSamples; ++i) {
        const float angle = float(i) * glm::two_pi<float>() / CircleSamples;
        const Vec3 point = _aimPoint + circleDecal->radius * Vec3(std::cos(angle), 0, std::sin(angle));
        const Vec2 pixel(camera->WorldToScreenPoint(point));
        // Starting from the first point rather than a zero box keeps pixel (0, 0) out of the
        // result.
        circle = circle ? circle->Union({pixel, pixel}) : Rect{pixel, pixel};
    }
    // With a UI 1280 units high on a screen of 1920 pixels, 24 units become 36 pixels.
    const float clearance = CircleClearance * float(Screen::Height()) / uiHeight;
    return !Rect{circle->min - clearance, circle->max + clearance}.Intersection(ScreenRectOf(card.Widget())).IsEmpty();
}

void PlayerAttackMediator::HideDecal() {
    circleDecal->Hide();
    unitTrigger->SetActive(false);
}

void PlayerAttackMediator::Attack(Vec3 point) {
    if (Card* card = _selectedCard) {
        if (Saved().enableVibro) Haptics::Play(HapticPreset::MediumImpact);
        // The lists are local, so what `Use` was handed stays the same if the highlighters change
        // meanwhile.
        const Targets playerUnits = playerUnitsHighlighter->HighlightedUnits();
        const Targets enemyUnits = enemyUnitsHighlighter->HighlightedUnits();
        // A card that called `Destroy` can still be read here, as its object stays until the fade
        // ends. A refusal earns no reward.
        if (card->Use(point, playerUnits, enemyUnits, true)) RewardFirstUse(*card, point);
    }
    // Comes last because it clears the highlighters that the lists above are taken from.
    UnselectCard();
}

}  // namespace Brackwater
