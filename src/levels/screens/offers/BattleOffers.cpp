/*
 * Takes the two battle offers from their level gate to the reward. Show checks IsDue, sets the
 * button's look from the free uses in the save, and only then opens the view. A click first makes
 * sure that there is something to give, then hands Payment the callbacks that grant it. What is
 * spent on one offer can change the look of the other, so each payment refreshes the other's
 * button too.
 */
#include "levels/screens/offers/BattleOffers.h"

#include "battle/cards/hand/CardPicker.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/spawning/UnitsFactory.h"
#include "engine/text/Localization.h"
#include "game/save/SaveSystem.h"
#include "game/utils/ArrayEx.h"
#include "ui/kit/payment/Payment.h"
#include "ui/shell/toast/PopupNotifyController.h"

namespace Brackwater {
namespace {

void ShowLook(RewardedButton& button, int freeUses) {
    freeUses > 0 ? button.ShowFreeLook() : button.ShowPaymentLook();
}

// Null entries and cannons are left out. The list is built afresh on each call, so its pointers
// should not be kept across frames.
std::vector<Unit*> UnitsToJoin() {
    std::vector<Unit*> units;
    for (Unit* unit : The<UnitsSystem>().PlayerUnits()) {
        if (unit && unit->GetUnitKind() != UnitKind::Cannon) units.push_back(unit);
    }
    return units;
}

}  // namespace

bool BattleOffer::IsDue() const {
    // The bound is inclusive: with the default of 15, a displayLevelIndex of 14 gives no offer and
    // 15 does.
    return IsEnabled && Saved().displayLevelIndex >= MinLevelToShow;
}

// The card

void InGameRVCardController::OnAdded() {
    Hook(View().OnFreeCardButtonClicked, this, &InGameRVCardController::FreeCardHandler);
}

void InGameRVCardController::Show() {
    if (!IsDue()) return;
    UpdateVisuals();
    ScreenController::Show();
}

void InGameRVCardController::UpdateVisuals() {
    ShowLook(*View().btnFreeCard, Saved().freeRvCard);
}

void InGameRVCardController::FreeCardHandler() {
    // The card is fixed at the click and captured by the callback, so the player gets this one
    // even if the view draws another before the payment is through.
    const Ref<const Card> card = View().CurrentCard();
    if (!card) return ShowToast(Localization::Translate("inGame_noCardToOffer"));
    const auto paid = [this, card] {
        AddCard(*card);
        // Only the other offer needs a new look here, because this one hides right after.
        The<InGameRVAddUnitController>().UpdateVisuals();
        Hide();
    };
    // Hide hangs on the closing of the video as well as on the payment, so the offer also goes
    // when a video ends without a reward.
    Payment{.place = RewardPlace::InGameFreeCard,
            .setting = Payment::Setting::Battle,
            .freeUses = &SaveBox::freeRvCard,
            .onPaid = {this, paid},
            .onVideoClosed = {this, &InGameRVCardController::Hide}}
        .Pay();
}

void InGameRVCardController::AddCard(const Card& card) {
    auto& hand = The<CardsSystem>();
    Card* added = hand.AddCard(card, /*forceNonConsumable=*/true);
    if (!added) return;
    // While the card picker is active the new card takes no taps.
    added->SetTappable(!hand.GetCardPicker().GetObject().IsActive());
    added->SetCardPickerState(false);
}

// The units

void InGameRVAddUnitController::OnAdded() {
    Hook(View().OnAddUnitButtonClicked, this, &InGameRVAddUnitController::AddUnitHandler);
}

void InGameRVAddUnitController::Show() {
    if (!IsDue()) return;
    UpdateVisuals();
    ScreenController::Show();
}

void InGameRVAddUnitController::UpdateVisuals() {
    ShowLook(*View().btnAddUnit, Saved().freeRvUnit);
}

// The card offer waits for the same video.
void InGameRVAddUnitController::CheckRewardedIsReady() {
    BattleOffers::UpdateVisuals();
}

void InGameRVAddUnitController::AddUnitHandler() {
    // Asked before the payment, so that nobody pays for units that have no squad to join.
    if (UnitsToJoin().empty()) return ShowToast(Localization::Translate("inGame_noSquadToJoin"));
    const auto paid = [this] {
        AddUnit();
        BattleOffers::UpdateVisuals();
    };
    Payment{.place = RewardPlace::InGameAddUnit,
            .setting = Payment::Setting::Battle,
            .freeUses = &SaveBox::freeRvUnit,
            .onPaid = {this, paid},
            .onVideoClosed = {this, &InGameRVAddUnitController::CheckRewardedIsReady}}
        .Pay();
}

void InGameRVAddUnitController::AddUnit() {
    // Gathered again rather than carried over from the click, since the army may have changed by
    // the time the payment calls back.
    const auto candidates = UnitsToJoin();
    UnitsFactory* factory = UnitsFactory::Instance();
    if (candidates.empty() || !factory) return;

    // The draw is among units, not squads: of two squads with 9 and 3 units, the first holds 9 of
    // the 12 entries.
    const Unit& host = *ArrayEx::GetRandom(candidates);
    const UnitPlacement placement{.position = host.Position(),
                                  .rotation = host.GetObject().Rotation(),
                                  .squad = host.GetUnitsSquad(),
                                  .showBuff = true};
    for (int i = 0; i < View().unitsAmount; ++i) {
        // The factory can return null, and upgrades go only to units that were really made.
        if (Unit* unit = factory->CreateUnit(*View().unitPrefab, placement)) unit->ApplyUpgrades();
    }
}

// Both

void BattleOffers::Show() {
    The<InGameRVCardController>().Show();
    The<InGameRVAddUnitController>().Show();
}

void BattleOffers::Hide() {
    The<InGameRVCardController>().Hide();
    The<InGameRVAddUnitController>().Hide();
}

void BattleOffers::UpdateVisuals() {
    The<InGameRVCardController>().UpdateVisuals();
    The<InGameRVAddUnitController>().UpdateVisuals();
}

}  // namespace Brackwater
