/*
 * Opens and closes the collection screen and keeps its tiles in step with the deck and the
 * upgrades. Show builds the tiles, and Hide leaves them for a short delay before they are
 * destroyed. A tap travels from the tile to the deck editor, whose events come back here to
 * refresh the tiles concerned. An upgrade refreshes them all and, when paid with coins, locks the
 * screen while coins fly to the tile. Both Show and Hide settle such an upgrade, so the lock does
 * not outlast the screen.
 */
#include "meta/collection/screen/CollectionController.h"

#include "battle/cards/hand/CardsSystem.h"
#include "battle/cards/scripted/GenericMergedCard.h"
#include "engine/core/Instantiate.h"
#include "game/catalogue/EntitiesRegistry.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "levels/screens/ingame/InGameController.h"
#include "meta/collection/merge/MergePopup.h"
#include "meta/collection/tutor/CollectionCardTutor.h"
#include "meta/collection/upgrade/UpgradeCardPopup.h"
#include "meta/collection/upgrade/UpgradeOrUsePopup.h"
#include "meta/progression/shop/ShopButton.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/overlays/coins/FlyingCoinsController.h"

namespace Brackwater {
namespace {

constexpr float CleanUpSeconds = 0.51f;
constexpr float LockSeconds = 1.3f;
constexpr int UpgradeCoins = 20;
constexpr Vec3 CoinTargetOffset{30, 0, 0};
constexpr float Punch = 0.2f;
constexpr float CoinPunchSeconds = 0.2f;
constexpr float RewardedPunchSeconds = 0.3f;

}  // namespace

void CollectionController::OnAdded() {
    // Every variant is hooked, because the one in use is chosen only in Show.
    for (SortedCollection* layout : View().sortedCollectionVariants) HookLayout(*layout);

    UpgradeCardPopup& popup = View().GetUpgradeCardPopup();
    Hook(popup.EventClose, this, [this] { View().ResetPosition(); });
    Hook(popup.EventUpgradeCard, this, &CollectionController::UpdateAllVisualcards);
    // The event does not tell which tile the coins are for; `_lastUpgradedContainer` does.
    Hook(The<FlyingCoinsController>().EventCoinCollect, this, [this] { PunchUpgradedTile(CoinPunchSeconds); });

    _deck.EventCardReplaced.Add(this, &CollectionController::CardReplacedHandler);
    _deck.EventCardPlaced.Add(this, [this](const Card& card) { UpdateVisualCard(card.UniversalKey()); });
    _deck.EventPaid.Add(this, &CollectionController::UpdateAllVisualcards);
}

void CollectionController::HookLayout(SortedCollection& layout) {
    Hook(layout.MergeCardsButton().EventClick, this, &CollectionController::CreateCardHandler);
    Hook(layout.GetBoostersButton().OnShopButtonClick, this, &CollectionController::BoosterButtonHandler);
    Hook(layout.EventBestDeck, this, &CollectionController::BestDeckButtonHandler);
    Hook(layout.EventRandomDeck, this, [this] { _deck.FillAtRandom(); });
    Hook(layout.ScrollViewButton().EventClick, this, [this] { _deck.EndWait(); });
}

void CollectionController::Show() {
    if (std::exchange(_showed, true)) return;
    _cleanUp.Kill();
    // After a quick return the tiles of the last showing still exist, since their delayed clean-up
    // was cancelled above. They must go before the variant is set, because DestroyTiles clears the
    // layout that is current at that moment.
    DestroyTiles();

    View().SetSortedCollectionVariant(Remote().EntitiesRegistryAB.switchToEntitesRegistry);
    Layout().SetDeckButtonsVisible(Remote().CollectionAB.useRandomAndBestDeckButtons);
    Layout().MergeCardsButton().SetActive(Remote().MergeAB.useMerge);
    UpdateBoostersButton();
    ScreenController::Show();
    CreateTiles();
    Layout().ScrollView().ResetPosition();

    _deck.EndWait();
    auto& hand = The<CardsSystem>().SetAllCardsInteractible(false);
    hand.ChangePosition(DeckPositionKind::CardsUpgrade).ChangeCardsRailsKind(CardsRailsKind::Line);
    UpdateNewBestDeckEffect();
    SettleUpgrade();
    // The callbacks come last, so they find the tiles made and the deck and the lock settled.
    _onShowed.RaiseOnce();
}

void CollectionController::Hide() {
    if (!std::exchange(_showed, false)) return;
    View().GetUpgradeOrUsePopup().ResetParent().Hide();
    ScreenController::Hide();
    View().GetUpgradeCardPopup().Hide();
    View().GetMergePopup().Hide();

    // A tutorial that has lost its screen runs out, so that it gives back what it has locked.
    if (_currentTutor) _currentTutor->Complete();
    // The tiles stay for 0.51 seconds after the screen is told to hide. If it has been shown again
    // by then, they belong to the new showing and are kept.
    _cleanUp = RookDelayed::Call(this, CleanUpSeconds, [this] {
        if (!_showed) DestroyTiles();
    });
    _deck.EndWait();
    SettleUpgrade();
    _onHided.RaiseOnce();
}

CollectionController& CollectionController::OnShowed(Action callback) {
    _onShowed.Add(std::move(callback));
    return *this;
}

CollectionController& CollectionController::OnHided(Action callback) {
    _onHided.Add(std::move(callback));
    return *this;
}

// The tiles

void CollectionController::CreateTiles() {
    for (const MergeRecipe& recipe : Catalogue().MergeRecipes()) {
        // Merge results come first, and only those with spare copies. A result that is also a
        // collection card keeps this earlier place, because AddTile skips a key that already has a
        // tile.
        if (recipe.result && SpareCopies(*recipe.result) > 0) AddTile(*recipe.result);
    }
    for (const CardData& entry : Catalogue().CollectionCards()) {
        if (entry.card) AddTile(*entry.card);
    }
    // The counts and positions are brought up to date once, after the last tile, rather than for
    // each one.
    Layout().UpdateUnlockedCardsTexts().Reposition(true);
}

void CollectionController::AddTile(const Card& prefab) {
    if (GetCardInCollection(prefab.UniversalKey())) return;
    UpgradeableCardContainer& tile = Instantiate(*View().upgradeableCardContainerPrefab, &Layout().GetObject());
    tile.AssignCard(prefab);
    Hook(tile.EventCardClicked, this, &CollectionController::TapOnCardHandler);
    Hook(tile.EventUpgraded, this, &CollectionController::UpgradeCardButtonHandler);
    // The tile joins the list before anything looks it up by key; the check above keeps the keys
    // in the list unique.
    _upgradeableCards.emplace_back(&tile);
    UpdateVisualCard(tile);
    Layout().AddCard(tile);
}

void CollectionController::DestroyTiles() {
    // The layout lets go of the tiles first, so that it holds none that are destroyed. The list is
    // emptied before the loop for the same reason.
    Layout().ClearCards();
    for (UpgradeableCardContainer* tile : std::exchange(_upgradeableCards, {})) tile->GetObject().Destroy();
}

UpgradeableCardContainer* CollectionController::GetCardInCollection(std::string_view universalKey) const {
    return FindTile(_upgradeableCards, universalKey);
}

void CollectionController::UpdateVisualCard(std::string_view universalKey) {
    // A card without a tile is no error here, and the counts are refreshed all the same.
    if (UpgradeableCardContainer* tile = GetCardInCollection(universalKey)) UpdateVisualCard(*tile);
    Layout().UpdateUnlockedCardsTexts();
}

void CollectionController::UpdateVisualCard(UpgradeableCardContainer& tile) {
    tile.AssignedCard()->LoadData();
    tile.LoadData(SpareCopies(*tile.AssignedCard()));
}

void CollectionController::UpdateAllVisualcards() {
    for (UpgradeableCardContainer* tile : _upgradeableCards) UpdateVisualCard(*tile);
    UpdateBoostersButton();
}

// The deck

void CollectionController::TapOnCardHandler(Card& card) {
    _deck.EndWait();
    // The tap comes from the event of a tile that AddTile put into the list, so the lookup finds
    // one.
    UpgradeableCardContainer& tile = *GetCardInCollection(card.UniversalKey());
    // A guided tile opens the popup with the choice, while a tap on any other goes straight to the
    // deck.
    tile.IsGuided() ? ShowUpgradeOrUsePopup(tile) : _deck.Use(tile);
}

// A merge result has no tile while all its copies are in the hand.
void CollectionController::CardReplacedHandler(const Card& card) {
    // The tile is made from the catalogue's card, not from the copy that left the hand. When the
    // tile already exists AddTile changes nothing, and the refresh below updates its number of
    // copies.
    const Card* prefab = Catalogue().FindCard(card.UniversalKey());
    if (prefab && prefab->Is<GenericMergedCard>()) {
        AddTile(*prefab);
        Layout().Reposition(true);
    }
    UpdateVisualCard(card.UniversalKey());
}

void CollectionController::BestDeckButtonHandler() {
    View().SetNewBestDeckEffectVisible(false);
    _deck.FillWithBest();
}

void CollectionController::UpdateNewBestDeckEffect() {
    if (Remote().CollectionAB.useRandomAndBestDeckButtons) View().SetNewBestDeckEffectVisible(_deck.HasNewBestDeck());
}

// Upgrades

void CollectionController::ShowUpgradeCardPopupHandler(Card& card) {
    View().GetUpgradeCardPopup().Show(card);
}

void CollectionController::UpgradeCardButtonHandler(UpgradeableCardContainer& tile, bool isPaidWithCoins) {
    _deck.EndWait();
    _lastUpgradedContainer = &tile;
    // The cards' data is updated before the tiles are refreshed, so that both show the new level.
    The<CardsSystem>().UpdateCardsData();
    UpdateAllVisualcards();
    // Without coins no flight follows whose collect events would punch the tile, so it is punched
    // once here.
    if (!isPaidWithCoins) return PunchUpgradedTile(RewardedPunchSeconds);

    View().locker->SetActive(true);
    // Whichever comes first releases the lock: the end of the coin flight or this timer. Should
    // the flight never report its end, the screen is free again after 1.3 seconds.
    _unlock = RookDelayed::Call(this, LockSeconds, &CollectionController::Unlock);
    const Vec3 from = The<InGameController>().GetCashBarPosition();
    const Vec3 to = UIPositionOf(tile.AssignedCard()->GetObject()) + CoinTargetOffset;
    auto& coins = The<FlyingCoinsController>().SpawnCoins(CoinType::Coin, UpgradeCoins, from, to);
    coins.EventOnComplete.Add(this, &CollectionController::Unlock);
}

void CollectionController::PunchUpgradedTile(float seconds) {
    if (!_lastUpgradedContainer) return;
    // Coins may arrive faster than a punch of 0.2 seconds ends. Completing the running one returns
    // the tile to its normal scale, so that the punches do not add up.
    Tween::CompleteAll(_lastUpgradedContainer);
    Tween::PunchScale(_lastUpgradedContainer, _lastUpgradedContainer->GetObject(), Vec3(Punch), seconds, /*vibrato=*/1);
}

void CollectionController::Unlock() {
    // The timer is stopped along with the lock, or the one left from this upgrade could release
    // the lock of the next.
    _unlock.Kill();
    View().locker->SetActive(false);
}

// It may be called when no upgrade is running: the locker is then simply switched off again.
void CollectionController::SettleUpgrade() {
    Unlock();
    if (_lastUpgradedContainer) Tween::CompleteAll(_lastUpgradedContainer);
}

}  // namespace Brackwater
