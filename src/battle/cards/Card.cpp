/*
 * Runs a card's life in the hand: it binds the face, stacks itself in depth, takes taps, lifts off
 * its rail and back, and fades out. `OnCreate` has to come first, as it fills the links that the
 * text and highlight methods rely on. `Click` only raises an event and leaves the outcome to the
 * listeners. `Destroy` is one-way: from then on `_isFading` keeps taps off and turns away a second
 * call, and the object goes when the fade ends.
 */
#include "battle/cards/Card.h"

#include "battle/cards/CardHelpers.h"
#include "battle/cards/hand/CardRail.h"
#include "battle/cards/hand/CardsView.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/input/UITouchArea.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {
namespace {

constexpr int DepthPerCard = 100;
constexpr int SelectedDepth = 1000;
constexpr float PopupOvershoot = 1.1f;

// `OnCreate` adds one and `OnDestroy` takes it off, so the two must stay paired for later cards to
// start at the right depth.
struct LiveCards {
    int count = 0;
};

const GameplaySettings& Tuning() {
    return *GameSettings::Instance()->gameplaySettings;
}

// A widget that is found but has no component T leaves the link empty too, and gets the same
// warning.
template <class T>
void Bind(Ref<T>& link, const Object& card, std::string_view name) {
    if (link) return;
    if (const Object* widget = card.FindDescendant(name)) link = widget->GetComponent<T>();
    if (!link) Log::Warning("Can't find '{}' on {}, please check!", name, card.Name());
}

}  // namespace

void Card::FillLinks() {
    Bind(lblSize, GetObject(), "lbl_size");
    Bind(label, GetObject(), "lbl_label");
    Bind(labelQuantity, GetObject(), "lbl_quantity");
    Bind(selection, GetObject(), "spr_selection");
    Bind(sprIcon, GetObject(), "spr_icon");
}

void Card::OnCreate() {
    UIElement::OnCreate();
    FillLinks();
    if (auto* button = GetComponent<UIButtonTrigger>()) button->EventClick.Add(this, &Card::Click);
    // Raises the card by 100 for each one already alive: with two alive, it goes 200 above the
    // depth it came with.
    AddElementsDepth(PerLaunch<LiveCards>().count++ * DepthPerCard);
    _upgradedRadius = _radius;
    _upgradedAffectedUnits = _affectedUnits;
}

void Card::OnDestroy() {
    --PerLaunch<LiveCards>().count;
}

bool Card::Use(Vec3, const Targets& playerUnits, const Targets&, bool) {
    // The test for emptiness is needed because `IsPlayerTargetsCannon` also holds for no units at
    // all.
    if (playerUnits.empty() || !CardHelpers::IsPlayerTargetsCannon(playerUnits)) return true;
    // One unit of another kind anywhere in the army lets the card through, even if only cannons
    // were under it.
    for (const Unit* unit : The<UnitsSystem>().PlayerUnits()) {
        if (unit->GetUnitKind() != UnitKind::Cannon) return true;
    }
    CardHelpers::ShowCardWasEatenTip();
    Destroy();
    return false;
}

void Card::LoadData() {
    _currentLevel = Saved().GetCardUpgrade(*entityData, CardUpgradeKind::CardPowerUpgrade);
}

const std::string& Card::UniversalKey() const {
    return entityData->UniversalKey();
}

bool Card::HasUpgrades() const {
    return Catalogue().FindUpgradeRules(UniversalKey()) != nullptr;
}

// The side is that of the old unit, not of the new one. Units without an owner are left out, a
// template records nothing, and a unit added twice is kept once.
void Card::AddToReplacedUnitsList(const Unit& oldUnit, Unit& newUnit) {
    if (oldUnit.GetOwner() == Owner::None || GetObject().IsTemplate()) return;
    auto& replaced = oldUnit.GetOwner() == Owner::Player ? _replacedPlayerUnits : _replacedEnemyUnits;
    if (std::find(replaced.begin(), replaced.end(), &newUnit) == replaced.end()) replaced.emplace_back(&newUnit);
}

void Card::Click() {
    if (_isWithinCardPicker) {
        OnPick(*this, _isRewarded);
    } else {
        OnClick(*this);
    }
}

void Card::Destroy() {
    if (!GetObject().IsActive() || _isFading) return;
    Deactivate();
    _isFading = true;

    const auto setAlpha = [this](float alpha) { SetAlpha(alpha); };
    Tween::Between(this, Alpha(), 0, Tuning().cardSelectDuration / 3, setAlpha).OnComplete([this] {
        // Listeners are told first, while the card still exists.
        OnDestroyed(*this);
        GetObject().Destroy();
    });
}

void Card::Select() {
    Object& object = GetObject();
    AddElementsDepth(SelectedDepth);
    // The parent changes before the move is set up, so that the height read below is in the new
    // parent's space.
    if (const auto* hand = GetComponentInParent<CardsView>()) object.SetParent(&hand->GetObject());

    const float duration = Tuning().cardSelectDuration;
    _tweenSelection = Tween::LocalRotate(this, object, NoRotation, duration);
    _tweenMove = Tween::LocalMoveY(this, object, object.LocalPosition().y + Tuning().cardSelectionOffset, duration);
    ShowHighlight();
}

void Card::Unselect() {
    // Takes off just what `Select` added, so the two must be called in pairs or the card drifts in
    // depth.
    AddElementsDepth(-SelectedDepth);
    HideHighlight();
    SetAlpha(1);  // the aiming may have hidden it
    // A card without a rail gets its depth, frame and alpha back, but stays where it is.
    if (!_cardRail) return;

    Object& object = GetObject();
    object.SetParent(&_cardRail->GetObject());
    object.SetLocalScale(1);
    _tweenSelection = Tween::LocalRotate(this, object, NoRotation, Tuning().cardSelectDuration);
    _tweenMove = Tween::LocalMove(this, object, _cardRail->CardPosition(), Tuning().cardSelectDuration);
}

void Card::LocalPopup(float y) {
    const float duration = Tuning().cardPopupDuration;
    // For y = 50 and a duration of 0.3 s, it rises to 55 in 0.2 s and settles at 50 in the last
    // 0.1 s.
    _tweenMove = Tween::Sequence(this)
                     .Append(Tween::LocalMoveY(this, GetObject(), y * PopupOvershoot, duration * 2 / 3))
                     .Append(Tween::LocalMoveY(this, GetObject(), y, duration / 3))
                     .SetTarget(&GetObject());
}

void Card::FadeFrame(float alpha) {
    // The fade starts from the alpha of the moment, so a highlight turned back midway doesn't
    // jump.
    const auto setAlpha = [this](float value) { selection->SetAlpha(value); };
    _tweenAlpha = Tween::Between(this, selection->Alpha(), alpha, Tuning().cardSelectDuration, setAlpha);
}

void Card::SetTappable(bool isTappable) {
    if (auto* area = GetComponent<UITouchArea>()) area->SetEnabled(isTappable && !_isFading);
}

void Card::SetCardRail(CardRail* rail) {
    _cardRail = rail;
}

void Card::AddElementsDepth(int delta) {
    SetElementsDepth(MaxDepth() + delta);
}

void Card::SetElementsDepth(int depth) {
    Widget().SetDepth(depth);
}

int Card::MaxDepth() const {
    return Widget().Depth();
}

void Card::SetUIElementsLayer(Layer layer) {
    GetObject().Visit([layer](Object& object) { object.SetLayer(layer); });
}

const std::string& Card::LabelText() const {
    return label->Text();
}

void Card::SetLabelText(std::string text) {
    label->SetText(std::move(text));
}

const std::string& Card::SizeText() const {
    return lblSize->Text();
}

void Card::SetSizeText(std::string text) {
    lblSize->SetText(std::move(text));
}

void Card::SetQuantityText(int quantity) {
    // Kept apart because the text can't always give the number back: 3 shows as ×3, but
    // `Unlimited` as nothing.
    _lastQuantity = quantity;
    labelQuantity->SetText(quantity == Unlimited ? "" : "×" + std::to_string(quantity));
}

void Card::SetQuantityTextVisible(bool isVisible) {
    QuantityTextRansform().SetActive(isVisible);
}

Object& Card::QuantityTextRansform() const {
    return labelQuantity->GetObject();
}

Vec3 Card::BottomLeftWorld() const {
    return GetObject().ToWorld(Vec3(Widget().LocalRect().min, 0));
}

void Card::ShowIcon() {
    sprIcon->GetObject().SetActive(true);
}

void Card::HideIcon() {
    sprIcon->GetObject().SetActive(false);
}

void Card::ShowSize() {
    lblSize->GetObject().SetActive(true);
}

void Card::HideSize() {
    lblSize->GetObject().SetActive(false);
}

void Card::ShowLabel() {
    label->GetObject().SetActive(true);
}

void Card::HideLabel() {
    label->GetObject().SetActive(false);
}

}  // namespace Brackwater
