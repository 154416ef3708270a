#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/kit/widgets/UIElement.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Brackwater {

class CardRail;
class EntityData;
class Unit;
enum class CardUpgradeKind;

enum class CardCategory { PowerUps, Support, Animals, Weapons, Spells, Digits, Merged, Units };
DESCRIBE_ENUM(CardCategory, PowerUps, Support, Animals, Weapons, Spells, Digits, Merged, Units)

/// The units of one side that a card was dropped on. They are valid for the length of the use.
using Targets = std::vector<Unit*>;

/// One card, and the base of every kind: its look and motion in the hand, its taps, its upgrade level, and `Use`,
/// through which it acts on the field. The other screens show copies of the same templates as previews.
class Card : public UIElement {
public:
    /// The quantity of a card that is never used up; it shows no text.
    static constexpr int Unlimited = std::numeric_limits<int>::max();

    Event<Card&> OnClick;

    /// The fade of `Destroy` has ended; the object goes next.
    Event<Card&> OnDestroyed;

    /// Takes the place of `OnClick` in the bonus-card picker, and says whether the card must be paid for.
    Event<Card&, bool> OnPick;

    Ref<EntityData> entityData;
    Ref<UILabel> lblSize;
    Ref<UILabel> label;
    Ref<UILabel> labelQuantity;
    Ref<UIElement> selection;
    Ref<UISprite> sprIcon;
    int unlockAtLevel = 1;
    int unlockAtDioramaIndex = -1;
    int gemCost = 0;

    /// Acts on the field, and says whether the card was played. A refusal shows a tip, and either hands the card back
    /// (`Click`) or eats it (`Destroy`). `destroy` is off for a step of a merged card.
    ///
    /// This base is a check that most kinds run first: it eats a card dropped on an army of nothing but cannons.
    virtual bool Use(Vec3 point, const Targets& playerUnits, const Targets& enemyUnits, bool destroy);

    /// Reads the saved upgrade level. A kind calls this first, then derives its upgraded values.
    virtual void LoadData();

    // What the card is

    const std::string& UniversalKey() const;
    CardCategory GetCardCategory() const { return _cardCategory; }
    bool IsConsumable() const { return _isConsumable; }
    bool IsAffectingPlayerUnits() const { return _isAffectingPlayerUnits; }
    bool IsAffectingEnemyUnits() const { return _isAffectingEnemyUnits; }

    /// A card that goes only where no unit stands. It is handed the units under its ring just to be refused on them, so
    /// aiming it lights none.
    virtual bool GoesOnEmptyGround() const { return false; }

    bool HasUpgrades() const;
    int ID() const { return GetObject().Id(); }

    template <std::derived_from<Card> Kind>
    bool Is() const {
        return dynamic_cast<const Kind*>(this) != nullptr;
    }

    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }
    float UpgradedRadius() const { return _upgradedRadius; }
    void SetUpgradedRadius(float radius) { _upgradedRadius = radius; }
    int UpgradedAffectedUnits() const { return _upgradedAffectedUnits; }
    void SetUpgradedAffectedUnits(int count) { _upgradedAffectedUnits = count; }

    /// Records a unit that this card put in place of another, so that the next step of a merged card acts on it.
    void AddToReplacedUnitsList(const Unit& oldUnit, Unit& newUnit);
    const std::vector<Ref<Unit>>& ReplacedPlayerUnits() const { return _replacedPlayerUnits; }
    const std::vector<Ref<Unit>>& ReplacedEnemyUnits() const { return _replacedEnemyUnits; }

    // In the hand

    void Click();

    /// Fades the card out and then removes it. Nothing happens to one that is switched off or already fading.
    void Destroy();

    /// Lifts the card off its rail and over the others, and puts it back.
    void Select();
    void Unselect();

    /// Rises to that local height, overshooting a little.
    void LocalPopup(float y);
    void ShowHighlight() { FadeFrame(1); }
    void HideHighlight() { FadeFrame(0); }

    /// Whether the card takes taps.
    void Activate() { SetTappable(true); }
    void Deactivate() { SetTappable(false); }
    void SetTappable(bool isTappable);

    CardRail* GetCardRail() const { return _cardRail; }
    void SetCardRail(CardRail* rail);

    // In the bonus-card picker

    bool IsWithinCardPicker() const { return _isWithinCardPicker; }
    void SetCardPickerState(bool isWithin) { _isWithinCardPicker = isWithin; }
    bool IsRewarded() const { return _isRewarded; }
    void SetCardPickerRewardedState(bool isRewarded) { _isRewarded = isRewarded; }

    /// The template that a picker card was made from.
    const Card* CachedPrefab() const { return _cachedPrefab; }
    void SetCachedPrefab(const Card* prefab) { _cachedPrefab = prefab; }

    // The face. A widget's depth carries all below it, so the card's is that of its root.

    void AddElementsDepth(int delta);
    void SetElementsDepth(int depth);
    int MaxDepth() const;
    void SetUIElementsLayer(Layer layer);

    const std::string& LabelText() const;
    void SetLabelText(std::string text);
    const std::string& SizeText() const;
    void SetSizeText(std::string text);
    int QuantityText() const { return _lastQuantity; }
    void SetQuantityText(int quantity);
    void SetQuantityTextVisible(bool isVisible);
    Object& QuantityTextRansform() const;
    Vec3 BottomLeftWorld() const;

    void ShowIcon();
    void HideIcon();
    void ShowSize();
    void HideSize();
    void ShowLabel();
    void HideLabel();

    /// For a kind that shows its upgrades as icons; a plain card has none.
    virtual void HideAllUpgradesIcons() {}
    virtual void EnableUpgradeIcon(CardUpgradeKind /*kind*/, int /*level*/) {}

    /// Binds by name each widget of the face that the template leaves unbound, and warns of those that are missing.
    void FillLinks();

    void OnCreate() override;
    void OnDestroy() override;

    DESCRIBE(Card, UIElement,
             FIELDS(entityData, lblSize, label, labelQuantity, selection, sprIcon, unlockAtLevel, unlockAtDioramaIndex,
                    gemCost, _cardCategory, _isConsumable, _radius, _affectedUnits, _isAffectingPlayerUnits,
                    _isAffectingEnemyUnits),
             PROPERTIES(UniversalKey, CurrentLevel, UpgradedRadius, UpgradedAffectedUnits, LabelText, QuantityText))

protected:
    float _radius = 3;       // of the aiming circle before upgrades, in world units
    int _affectedUnits = 1;  // of each side before upgrades; 0 or less for all within the radius

private:
    void FadeFrame(float alpha);

    CardCategory _cardCategory = CardCategory::PowerUps;
    bool _isConsumable = false;  // each copy in the hand at the start of a level spends an item of the inventory
    bool _isAffectingPlayerUnits = true;
    bool _isAffectingEnemyUnits = true;

    int _currentLevel = 0;
    float _upgradedRadius = 0;
    int _upgradedAffectedUnits = 1;
    int _lastQuantity = 0;
    bool _isWithinCardPicker = false;
    bool _isRewarded = false;
    bool _isFading = false;
    Ref<CardRail> _cardRail;
    Ref<const Card> _cachedPrefab;
    std::vector<Ref<Unit>> _replacedPlayerUnits;
    std::vector<Ref<Unit>> _replacedEnemyUnits;
    TweenSlot _tweenAlpha;
    TweenSlot _tweenSelection;
    TweenSlot _tweenMove;
};

}  // namespace Brackwater
