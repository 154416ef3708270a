/*
 * Fills in a shop tile and decides whether a click on it may go out as a purchase request.
 * Initialize sets the price kind, the lock and the texts; the icon and the gem price are refreshed
 * separately, as the player's tickets and gems change. A click passes through HandleClick, which
 * drops it on a locked item and holds it back when a video is needed but not ready.
 */
#include "meta/progression/shop/ShopButton.h"

#include "engine/text/Localization.h"
#include "game/ads/AdWrapper.h"
#include "game/save/SaveSystem.h"
#include "ui/kit/NumberText.h"
#include "ui/kit/screen/UISpace.h"

namespace Brackwater {
namespace {

void ShowPart(UIWidget* part, bool isShown) {
    if (part) part->GetObject().SetActive(isShown);
}

void Write(UILabel* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// A count of zero or less leaves the label's text as it is. A count of 3 gives "×3", followed by a
// space and the translated suffix if there is a term.
void WriteCount(UILabel* label, int count, const std::string& suffixTerm) {
    if (count <= 0) return;
    const std::string suffix = suffixTerm.empty() ? "" : " " + Localization::Translate(suffixTerm);
    Write(label, fmt::format("×{}{}", count, suffix));
}

}  // namespace

void ShopButton::OnCreate() {
    _btn->EventClick.Add(this, &ShopButton::HandleClick);
}

Vec3 ShopButton::GetPosition() const {
    return UIPositionOf(GetObject());
}

void ShopButton::Initialize(int level) {
    ShowPart(_containerRewarded, _itemKind == ShopItemKind::Rewarded);
    ShowPart(_containerInApp, _itemKind == ShopItemKind::InApp);
    ShowPart(_containerGem, _itemKind == ShopItemKind::Gem);

    // An item that unlocks at level 5 is locked at 4 and open at 5. HandleClick relies on this
    // flag, as the button itself isn't disabled here.
    _isLocked = level < _unlockedAtLevel;
    _btn->isAnimate = !_isLocked;
    ShowPart(_containerLocked, _isLocked);
    ShowPart(_containerCurrency, !_isLocked);
    Write(_lblUnlockAtLevel, NumberedText("shop_unlockAtLevel", _unlockedAtLevel));

    if (!HeaderTerm().empty()) Write(_lblHeader, Localization::Translate(HeaderTerm()));
    // Gems and offer packs keep the description they already have; the other types are rewritten
    // or cleared.
    if (_itemType == ShopItemType::Special) {
        Write(_lblDescription, Localization::Translate("shop_special"));
    } else if (_itemType != ShopItemType::Gems && _itemType != ShopItemType::OfferPack) {
        Write(_lblDescription, "");
    }
    UpdateItemsCountPrimary(_rewardedItemsCountPrimary);
    WriteCount(_lblItemsCountSecondary, _rewardedItemsCountSecondary, _rewardedItemsCountSecondarySuffix);
}

std::string_view ShopButton::HeaderTerm() const {
    switch (_itemType) {
        case ShopItemType::Coins: return "shop_header_coins";
        case ShopItemType::Boosters:
            return _rewardedItemsCountSecondary < 2 ? "shop_header_booster" : "shop_header_boosters";
        case ShopItemType::Tickets: return "shop_header_skipIts";
        case ShopItemType::Special: return "shop_header_specialOffer";
        case ShopItemType::Gems: return "shop_header_gems";
        case ShopItemType::OfferPack: break;
    }
    return {};
}

void ShopButton::UpdateItemsCountPrimary(int count) {
    WriteCount(_lblItemsCountPrimary, count, _rewardedItemsCountPrimarySuffix);
}

void ShopButton::SetPrice(std::string price) {
    Write(_lblPrice, std::move(price));
}

void ShopButton::UpdateGemsCost(int gemsAtHand) {
    if (!_lblGemsCost) return;
    _lblGemsCost->SetText(std::to_string(_gemsCost));
    // Having exactly the cost is enough, the same rule by which ShopController::BuyWithGems
    // accepts the purchase.
    _lblGemsCost->color = gemsAtHand >= _gemsCost ? _colorAvailable : _colorUnavailable;
}

void ShopButton::SwitchRewardForTicketsState(bool isTicket) {
    // Remembered, so that VideoReadyHandler can bring back the right icon after the preloader.
    _showsTicket = isTicket;
    ShowRewardIcon(/*isLoading=*/false);
}

void ShopButton::ShowRewardIcon(bool isLoading) {
    ShowPart(_sprTicket, !isLoading && _showsTicket);
    ShowPart(_sprRewarded, !isLoading && !_showsTicket);
    if (_preloader) _preloader->SetActive(isLoading);
}

void ShopButton::HandleClick() {
    if (_isLocked) return;
    AdRewarded& video = AdWrapper::Rewarded();
    const bool needsVideo = _itemKind == ShopItemKind::Rewarded && Saved().tickets <= 0;
    // A ticket in hand makes the video unnecessary, so its readiness matters only to rewarded
    // items at zero tickets.
    if (!needsVideo || video.IsReady()) return OnShopButtonClick(*this);

    // The click isn't kept: once the video is ready only the icon returns, and the player has to
    // click again.
    _showsTicket = false;
    ShowRewardIcon(/*isLoading=*/true);
    video.EventReady.Add(this, &ShopButton::VideoReadyHandler);
}

}  // namespace Brackwater
