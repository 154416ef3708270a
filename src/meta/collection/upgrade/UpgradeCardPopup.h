#pragma once

#include "meta/collection/upgrade/NextUpgrade.h"
#include "meta/collection/upgrade/StarsBlock.h"
#include "meta/collection/upgrade/UpgradeBlock.h"
#include "ui/kit/pattern/Handlers.h"

namespace Engine {
class ParticleSystem;
}

namespace Brackwater {

/// Shows one card large, with its level in stars, and sells its upgrades. Unlike a tile it offers the ticket or the
/// video also when duplicates are short, its video may pay coins instead, and it never leads to the shop.
class UpgradeCardPopup : public Component, private Handlers {
public:
    /// The popup begins to hide.
    Event<> EventClose;

    /// With the shown copy of the card, and whether a ticket or a video paid.
    Event<Card&, CardUpgradeKind, bool> EventUpgradeCard;

    UpgradeCardPopup& Show(const Card& card);
    UpgradeCardPopup& Hide();
    UpgradeBlock* GetUpgradeBlock(CardUpgradeKind kind) const;

    // For the tutor
    void SetNextUpdateFree(bool isFree = true) { _nextUpgradeIsFree = isFree; }
    void SetUpgradeButtonInteractible(bool isInteractible) { PowerBlock().SetButtonInteractible(isInteractible); }
    void SetCloseButtonInteractible(bool isInteractible) { _closeButtonInteractible = isInteractible; }
    void SetTutorOnUpgradeButtonVisible(bool isVisible) { _upgradeButtonTutor->SetActive(isVisible); }
    void SetTutorOnCloseButtonVisible(bool isVisible) { _closeButtonHandTutor->SetActive(isVisible); }

    /// The price of the level after this one in a list that holds for all cards; -1 when that list is not in force.
    /// The popup itself asks the price of the card's own rules.
    static int LoadCostsFromRemoteConfig(int level);
    static int LoadCostsFromSettings(int level);

    void OnCreate() override;

    DESCRIBE(UpgradeCardPopup, Component,
             FIELDS(_container, _currentCardContainer, _upgradeParticle, _btnClosePopup, _starsBlock,
                    _highLevelStarContainer, _lblHighLevelStarValue, _upgradeBlocks, _availableColor, _unavailableColor,
                    _upgradeButtonTutor, _closeButtonHandTutor),
             PROPERTIES(_currentCard))

private:
    UpgradeBlock& PowerBlock() const { return *GetUpgradeBlock(CardUpgradeKind::CardPowerUpgrade); }
    void LoadPopupData();
    void UpdateUpgradeBlock(UpgradeBlock& block);
    void UpdateStars();
    void CloseButtonHandler();
    void UpgradeCardHandler(CardUpgradeKind kind, bool isRewarded);
    void UpgradeCard(CardUpgradeKind kind, int cost);
    void DestroyCard();

    Ref<UIWidget> _container;
    Ref<UIWidget> _currentCardContainer;
    Ref<ParticleSystem> _upgradeParticle;  // optional
    Ref<UIButtonTrigger> _btnClosePopup;
    Ref<StarsBlock> _starsBlock;
    Ref<Object> _highLevelStarContainer;  // stands in for the stars when they are too few
    Ref<UILabel> _lblHighLevelStarValue;
    std::vector<Ref<UpgradeBlock>> _upgradeBlocks;
    Color _availableColor;
    Color _unavailableColor;
    Ref<Object> _upgradeButtonTutor;
    Ref<Object> _closeButtonHandTutor;

    Ref<Card> _currentCard;
    NextUpgrade _next;
    TweenSlot _tweenPopupAlpha;
    TweenSlot _tweenPopupScale;
    TweenSlot _tweenCardScale;
    bool _closeButtonInteractible = true;
    bool _nextUpgradeIsFree = false;
};

}  // namespace Brackwater
