#pragma once

#include <string>

#include "meta/progression/offers/OfferPack.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

/// How an item is paid for: a video or a ticket, real money, or gems.
enum class ShopItemKind { Rewarded, InApp, Gem };
DESCRIBE_ENUM(ShopItemKind, Rewarded, InApp, Gem)

/// What an item gives. `Special` is coins and boosters; `OfferPack` only opens the pack's popup.
enum class ShopItemType { Coins = 1, Boosters, Tickets, Special, Gems, OfferPack };
DESCRIBE_ENUM(ShopItemType, Coins, Boosters, Tickets, Special, Gems, OfferPack)

/// One item for sale: its terms, and the tile that shows them. Every part but the button is optional.
class ShopButton : public UIElement {
public:
    /// Not while the item is locked, nor while it waits for a video.
    Event<ShopButton&> OnShopButtonClick;

    const std::string& ProductID() const { return _productID; }
    ShopItemKind ItemKind() const { return _itemKind; }
    ShopItemType ItemType() const { return _itemType; }
    int UnlockedAtLevel() const { return _unlockedAtLevel; }
    int RewardedItemsCountPrimary() const { return _rewardedItemsCountPrimary; }
    int RewardedItemsCountSecondary() const { return _rewardedItemsCountSecondary; }
    int GemsCost() const { return _gemsCost; }
    const OfferPack* GetOfferPack() const { return _offerPack; }

    /// In UI space.
    Vec3 GetPosition() const;

    /// Shows the item's kind of price, its lock and its texts to a player at that shown level.
    void Initialize(int level);

    void UpdateItemsCountPrimary(int count);
    void SetPrice(std::string price);
    void UpdateGemsCost(int gemsAtHand);

    /// The ticket icon, or the video icon.
    void SwitchRewardForTicketsState(bool isTicket);
    void SetInteractible(bool isInteractible) { _btn->SetTouchable(isInteractible); }

    void OnCreate() override;

    DESCRIBE(ShopButton, UIElement,
             FIELDS(_btn, _preloader, _containerCurrency, _containerLocked, _containerRewarded, _containerInApp,
                    _containerGem, _sprRewarded, _sprTicket),
             FIELDS(_lblHeader, _lblDescription, _lblItemsCountPrimary, _lblItemsCountSecondary, _lblUnlockAtLevel,
                    _lblPrice, _lblGemsCost, _colorAvailable, _colorUnavailable),
             FIELDS(_productID, _offerPack, _itemKind, _itemType, _unlockedAtLevel, _rewardedItemsCountPrimary,
                    _rewardedItemsCountSecondary, _rewardedItemsCountPrimarySuffix, _rewardedItemsCountSecondarySuffix,
                    _gemsCost),
             PROPERTIES(_isLocked))

private:
    void HandleClick();
    void ShowRewardIcon(bool isLoading);
    void VideoReadyHandler() { ShowRewardIcon(/*isLoading=*/false); }
    std::string_view HeaderTerm() const;

    Ref<UIButtonTrigger> _btn;
    Ref<Object> _preloader;
    Ref<UIWidget> _containerCurrency;
    Ref<UIWidget> _containerLocked;
    Ref<UIWidget> _containerRewarded;
    Ref<UIWidget> _containerInApp;
    Ref<UIWidget> _containerGem;
    Ref<UIWidget> _sprRewarded;
    Ref<UIWidget> _sprTicket;
    Ref<UILabel> _lblHeader;
    Ref<UILabel> _lblDescription;
    Ref<UILabel> _lblItemsCountPrimary;
    Ref<UILabel> _lblItemsCountSecondary;
    Ref<UILabel> _lblUnlockAtLevel;
    Ref<UILabel> _lblPrice;
    Ref<UILabel> _lblGemsCost;
    Color _colorAvailable;
    Color _colorUnavailable;

    std::string _productID;
    Ref<OfferPack> _offerPack;
    ShopItemKind _itemKind = ShopItemKind::Rewarded;
    ShopItemType _itemType = ShopItemType::Coins;
    int _unlockedAtLevel = 1;
    int _rewardedItemsCountPrimary = 100;            // coins, tickets or gems
    int _rewardedItemsCountSecondary = 100;          // boosters
    std::string _rewardedItemsCountPrimarySuffix;    // a term, or nothing
    std::string _rewardedItemsCountSecondarySuffix;  // a term, or nothing
    int _gemsCost = 0;

    bool _isLocked = false;
    bool _showsTicket = false;
};

}  // namespace Brackwater
