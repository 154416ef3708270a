/*
 * Takes the automatic player through the screens round a battle, one step at a call. Most steps go
 * through TryTap, which touches a target only if TouchPointOf finds a pixel for it, so a list of
 * targets can be tried from the top until one is within reach. A function returns once it has
 * acted, because the touch may have changed the screen, and the caller then looks afresh. Nothing
 * is remembered between calls.
 */
#include "playtest/player/Menus.h"

#include "battle/cards/hand/CardPicker.h"
#include "battle/cards/hand/CardsSystem.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/ui/input/UICamera.h"
#include "framework/core/RookEngine.h"
#include "meta/collection/army/UnitUpgrade.h"
#include "meta/collection/screen/CollectionController.h"
#include "playtest/driver/Driver.h"
#include "playtest/player/Touchable.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Playtest::Menus {
namespace {

using namespace Brackwater;

constexpr double BuildHoldSeconds = 2;
constexpr double ScrollSeconds = 0.5;
constexpr std::string_view LobbyTab = "NavBarView._navBarButtons[2]";
constexpr std::string_view CardsTab = "NavBarView._navBarButtons[3]";

// Order counts where one screen has two of these: the daily rewards are collected before their
// screen is closed.
constexpr std::string_view OnwardButtons[] = {
    "BoosterPreview._btnOpen",
    "BoosterRewardView._btnContinue",
    "BoosterOverview._btnContinue",
    "NewCardView.btnOk",
    "DebriefingView.btnNext",
    "LeadboardView.btnNext",
    "RateUsView.btnMaybeLater",
    "DioramaView.btnContinue",
    "DailyRewardsCanvasScreen.CollectRewardButton",
    "DailyRewardsCanvasScreen.CloseButton",
};

/// Of the screens that only another player would have opened.
constexpr std::string_view CloseButtons[] = {
    "StandInPanel.btnCancel",
    "StandInPanel.btnConfirm",
    "MergePopup._newCardOKButton",
    "MergePopup._closeButton",
    "OfferView._currentOffer._closeButton",
    "BattlePassView.btnClose",
    "MissionCanvasScreen._closeButton",
    "PopupView.btnClose",
};

/// Where a collection tutor may point, the frontmost first.
constexpr std::string_view TutorButtons[] = {
    "UpgradeCardPopup._upgradeBlocks[0]._buttonTrigger",
    "UpgradeCardPopup._btnClosePopup",
    "UpgradeOrUsePopup.upgradeButtonWidget",
    "UpgradeOrUsePopup.useButtonWidget",
    "CollectionCardTutor._assignedCardContainer._btnCard",
};

/// The first choice for empty slots.
constexpr std::string_view StapleCards[] = {"plus5", "times2", "swords"};

bool TryTapAny(Driver& driver, std::span<const std::string_view> targets) {
    // any_of stops at the first success, so at most one target is tapped.
    return std::ranges::any_of(targets, [&](std::string_view target) { return TryTap(driver, target); });
}

bool TryUseTile(Driver& driver, const UpgradeableCardContainer* tile) {
    // The null test comes first, since a staple card may have no tile to offer.
    if (!tile || tile->TintVisible() || !IsFreeToUse(*tile) || !TouchPointOf(tile->GetObject())) return false;
    // A card that the CardsSystem already counts is passed over, so the next tile gets its turn.
    if (The<CardsSystem>().GetCardsCount(tile->AssignedCard()->UniversalKey()) > 0) return false;
    driver.Tap(UICamera::ScreenCenterOf(tile->AssignedCard()->GetObject()));
    return true;
}

// Pixels count from the bottom, so the finger moves down: on a screen 1792 high, from about 1254
// to 717.
void ScrollUp(Driver& driver) {
    const Vec2 screen(Screen::Size());
    driver.Press(screen * Vec2{0.5f, 0.7f});
    driver.Move(screen * Vec2{0.5f, 0.4f}, ScrollSeconds);
    driver.Release();
}

// False only when there is no empty slot. If no tile can be used it scrolls and still returns
// true, so that the caller stays in the collection and the next call looks at the tiles that have
// come into view.
bool FillEmptySlot(Driver& driver) {
    if (!The<CardsSystem>().GetFirstUnknownCard()) return false;
    for (std::string_view key : StapleCards) {
        if (TryUseTile(driver, The<CollectionController>().GetCardInCollection(key))) return true;
    }
    for (const auto* tile : Scenes::FindComponents<UpgradeableCardContainer>()) {
        if (TryUseTile(driver, tile)) return true;
    }
    ScrollUp(driver);
    return true;
}

}  // namespace

bool TryTap(Driver& driver, std::string_view target) {
    const auto pixel = TouchPointOf(target);
    if (pixel) driver.Tap(*pixel);
    return pixel.has_value();
}

bool DismissPopup(Driver& driver) {
    return TryTapAny(driver, OnwardButtons);
}

bool PickBonusCard(Driver& driver) {
    const auto& cards = The<CardsSystem>().GetCardPicker().Cards();
    // The place in the whole list is what the path needs, skipped entries included: with an empty
    // entry 0 and a rewarded card at 1, a free card at 2 is tapped as Cards[2].
    const auto free = std::ranges::find_if(cards, [](const Card* card) { return card && !card->IsRewarded(); });
    return free != cards.end() && TryTap(driver, fmt::format("CardPicker.Cards[{}]", free - cards.begin()));
}

// Screens lying on top are closed first. In the collection, the tab back to the lobby is reached
// only once no tutor button can be tapped and no slot is empty.
bool ReturnToLobby(Driver& driver) {
    if (TryTapAny(driver, CloseButtons)) return true;
    // This button is held down for BuildHoldSeconds, so TryTap would not do.
    if (const auto build = TouchPointOf("DioramaView.btnUpgradeDiorama")) {
        driver.Press(*build);
        driver.Wait(BuildHoldSeconds);
        driver.Release();
        return true;
    }
    if (The<CollectionController>().IsShown() && (TryTapAny(driver, TutorButtons) || FillEmptySlot(driver)))
        return true;

    // A lobby whose fight button is out of reach is waiting for the first power upgrade.
    return The<LobbyController>().IsShown() ? PrepareForBattle(driver) : TryTap(driver, LobbyTab);
}

// Does one thing at a call: power, then income, then a visit to the cards tab if a slot is empty.
// An upgrade that can be paid for but not touched falls through to the next. Autoplay taps the
// fight button only after this returns false.
bool PrepareForBattle(Driver& driver) {
    UnitUpgrade& upgrades = The<LobbyController>().GetUnitUpgrade();
    if (upgrades.CanPayPowerUpgrade() && TryTap(driver, "UnitUpgrade._btnUpgradePower")) return true;
    if (upgrades.CanPayIncomeUpgrade() && TryTap(driver, "UnitUpgrade._btnUpgradeIncome")) return true;
    return The<CardsSystem>().GetFirstUnknownCard() && TryTap(driver, CardsTab);
}

}  // namespace Playtest::Menus
