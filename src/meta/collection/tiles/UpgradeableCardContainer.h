#pragma once

#include "battle/cards/Card.h"
#include "meta/collection/tiles/UpgradeCardButton.h"
#include "meta/collection/upgrade/NextUpgrade.h"

namespace Brackwater {

/// A card, and the level from which it can be upgraded. The tiles go by the catalogue instead.
struct UpgradeableCardData {
    int minLevel = 0;
    Ref<Card> upgradeableCardPrefab;

    DESCRIBE(UpgradeableCardData, void, FIELDS(minLevel, upgradeableCardPrefab))
};

/// The collection's tile of one card: the card, its level or why it is locked, and its upgrade button. It pays for an
/// upgrade itself, and leaves to the screen what a tap on the card means.
class UpgradeableCardContainer : public UIElement {
public:
    Event<Card&> EventCardClicked;

    /// The second argument says that coins paid.
    Event<UpgradeableCardContainer&, bool> EventUpgraded;

    bool IsUpgradeable = false;  // a mark for the tile's holder; the tile itself goes by the card's rules

    /// Shows a copy of the template, which takes no taps of its own.
    void AssignCard(const Card& prefab);
    Card* AssignedCard() const { return _assignedCard; }

    /// Reads everything anew, also whether the tile takes taps. `quantity` is the spare copies of a merge result.
    void LoadData(int quantity);

    void HandleClick();
    void UpgradeButtonHandler();

    bool IsInteractible() const { return _isInteractible; }
    void SetIsInteractible(bool isInteractible) { _isInteractible = isInteractible; }

    /// An invisible tile shows its card without the plate. Either change empties the level label.
    bool IsVisible() const { return _background->IsActiveSelf(); }
    void SetIsVisible(bool isVisible);

    /// The card is locked, or a merge result without a spare copy.
    bool TintVisible() const { return _sprTint->IsActiveSelf(); }
    void SetTintVisible(bool isVisible) { _sprTint->SetActive(isVisible); }

    /// Each use of the card is paid for.
    bool IsRewardedOnly() const { return _useForRv; }

    const std::string& MiddleText() const { return _lblText->Text(); }
    void SetMiddleText(std::string text) { _lblText->SetText(std::move(text)); }
    bool MiddleTextVisible() const { return _lblText->GetObject().IsActiveSelf(); }
    void SetMiddleTextVisible(bool isVisible) { _lblText->GetObject().SetActive(isVisible); }
    float MiddleTextFontSize() const { return _lblText->fontSize; }
    void SetMiddleTextFontSize(float size) { _lblText->fontSize = size; }

    const std::string& LevelText() const { return _lblCurrentLevelValue->Text(); }
    void SetLevelText(std::string text) { _lblCurrentLevelValue->SetText(std::move(text)); }
    bool LevelTextVisible() const { return _lblCurrentLevelValue->GetObject().IsActiveSelf(); }
    void SetLevelTextVisible(bool isVisible);
    float LevelTextFontSize() const { return _lblCurrentLevelValue->fontSize; }
    void SetLevelTextFontSize(float size) { _lblCurrentLevelValue->fontSize = size; }
    int LevelLabelDepth() const { return _lblCurrentLevelValue->Depth(); }

    void SetCollectedCardsText(bool visible, int current, int max);

    bool GetAssignedCardHasUpgrades() const { return _assignedCard->HasUpgrades(); }
    std::pair<bool, bool> GetHasUpgradesToBuyAndHasEnoughMoney() const;

    /// A guided tile stands on that layer, above its tutor's shade, and its own upgrade button rests. 0 ends that.
    void SetGuidedLayer(int layer) { Widget().SetDepth(layer); }
    bool IsGuided() const { return Widget().Depth() != 0; }
    void SetTutorHandVisible(bool isVisible) { _tutorHand->SetActive(isVisible); }

    void OnCreate() override;

    DESCRIBE(UpgradeableCardContainer, UIElement,
             FIELDS(_background, _cardHolder, _btnCard, _upgradeButton, _lblCurrentLevelValue, _lblCurrentLevelText,
                    _lblText, _lblCollectedCards, _noUpgradesBlock, _sprTint, _sprLock, _rvBlock, _ticketsBlock,
                    _tutorHand),
             PROPERTIES(AssignedCard, IsInteractible, TintVisible, MiddleText, LevelText))

private:
    void LoadCollectionCard();
    void LoadMergeResult(int quantity);
    void ShowLook(bool isTinted, bool showsLevel, float fontScale);
    void PaidHandler(int cost);

    Ref<Object> _background;
    Ref<Object> _cardHolder;
    Ref<UIButtonTrigger> _btnCard;
    Ref<UpgradeCardButton> _upgradeButton;
    Ref<UILabel> _lblCurrentLevelValue;
    Ref<UILabel> _lblCurrentLevelText;
    Ref<UILabel> _lblText;  // the reason of the lock, or the caption of a merge result
    Ref<UILabel> _lblCollectedCards;
    Ref<Object> _noUpgradesBlock;
    Ref<Object> _sprTint;
    Ref<Object> _sprLock;
    Ref<Object> _rvBlock;
    Ref<Object> _ticketsBlock;
    Ref<Object> _tutorHand;

    Ref<Card> _assignedCard;
    NextUpgrade _next;
    float _defaultMiddleLabelFontSize = 0;
    bool _isInteractible = true;
    bool _useForRv = false;
    bool _upgradeForRv = false;  // the coins fell short at the last load
};

}  // namespace Brackwater
