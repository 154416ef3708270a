/*
 * Sells the two permanent upgrades. Income() and Power() each bundle a save field, a text, a
 * button and a price list into a Track, so that pricing, labels and purchase are written once. A
 * click goes through Buy, which settles the payment and calls UpgradeIncome or UpgradePower; these
 * raise and save the level, refresh both buttons, bring the units on the field up to date and
 * raise their event last. Prices come from the game's tables, with remote lists laid over them.
 */
#include "meta/collection/army/UnitUpgrade.h"

#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "battle/units/combat/EnemyReward.h"
#include "engine/text/Localization.h"
#include "framework/log/A.h"
#include "game/analytics/REF.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "game/settings/UpgradeData.h"
#include "levels/flow/Army.h"
#include "meta/collection/RemotePrices.h"
#include "meta/progression/pass/BattlePassController.h"
#include "ui/kit/payment/Payment.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/shell/toast/PopupNotifyController.h"

namespace Brackwater {
namespace {

constexpr auto Sender = "[UnitUpgrade]";

const UpgradeData& Tables() {
    return *GameSettings::Instance()->upgradeData;
}

// Keeps the rows' order, because a price's index is the level that it buys.
template <class Row>
std::vector<int> CostsOf(const std::vector<Row>& table) {
    std::vector<int> costs;
    for (const Row& row : table) costs.push_back(row.cost);
    return costs;
}

/// Gives the new level.
int RaiseLevel(int SaveBox::*level) {
    // A stored level below 0 counts as 0, so both -1 and 0 become 1.
    Saved().*level = std::max(Saved().*level, 0) + 1;
    The<SaveSystem>().Save();
    return Saved().*level;
}

void RewardPassExperience(const UpgradeButton& button) {
    The<BattlePassController>().RewardDeed(Deed::UnitUpgrade, UIPositionOf(button.GetObject()));
}

}  // namespace

// prices[n] is the cost of reaching level n, so prices[0] is never charged. With {0, 50, 120},
// level 0 gives 50, level 1 gives 120 and level 2 SoldOut. The signed size matters for an empty
// list: it yields -1, and so SoldOut, where an unsigned one would wrap round.
int UnitUpgrade::Track::NextCost() const {
    const int current = std::max(Saved().*level, 0);
    return current < std::ssize(prices) - 1 ? prices[current + 1] : UpgradeButton::SoldOut;
}

// The Track refers to the button and the price list without copying them, so it sees reloaded
// prices but must not outlive this component.
UnitUpgrade::Track UnitUpgrade::Income() const {
    return {&SaveBox::upgradeIncomeLevel, "lobby_upgrades_incomeDesc", *_btnUpgradeIncome, _incomePrices};
}

UnitUpgrade::Track UnitUpgrade::Power() const {
    return {&SaveBox::upgradePowerLevel, "lobby_upgrades_powerDesc", *_btnUpgradePower, _powerPrices};
}

void UnitUpgrade::Show(bool state) {
    GetObject().SetActive(state);
    if (!state) return;
    Refresh();
    _btnUpgradeIncome->Trigger().EventClick.Add(this, &UnitUpgrade::IncomeHandler);
    _btnUpgradePower->Trigger().EventClick.Add(this, &UnitUpgrade::PowerHandler);
}

UnitUpgrade& UnitUpgrade::SetIncomeUpgradeButtonInteractable(bool isInteractable) {
    _btnUpgradeIncome->Trigger().SetTouchable(isInteractable);
    return *this;
}

UnitUpgrade& UnitUpgrade::SetPowerUpgradeButtonInteractable(bool isInteractable) {
    _btnUpgradePower->Trigger().SetTouchable(isInteractable);
    return *this;
}

UnitUpgrade& UnitUpgrade::SetIncomeTutorialHandVisible(bool isVisible) {
    _btnUpgradeIncome->SetTutorialHandVisible(isVisible);
    return *this;
}

UnitUpgrade& UnitUpgrade::SetPowerTutorialHandVisible(bool isVisible) {
    _btnUpgradePower->SetTutorialHandVisible(isVisible);
    return *this;
}

bool UnitUpgrade::CanPay(const Track& track) {
    // The question may come before the first Show has loaded the prices. The load fills the very
    // vector that `track` refers to.
    if (track.prices.empty()) LoadRemoteConfig();
    const int cost = track.NextCost();
    return cost != UpgradeButton::SoldOut && Saved().coins >= cost;
}

// The tables must be copied first: OverridePrices compares lengths with them, and leaves them
// standing when the remote list does not fit.
void UnitUpgrade::LoadRemoteConfig() {
    _incomePrices = CostsOf(Tables().IncomeUpgrades);
    _powerPrices = CostsOf(Tables().PowerUpgrades);
    const UpgradePrices& remote = Remote().UpgradePrices;
    if (!remote.IsEnabled) return A::Verbose("UpgradePrices remote is disabled, loading defaults...", Sender);
    OverridePrices(_incomePrices, remote.IncomePrices, "income upgrade", Sender);
    OverridePrices(_powerPrices, remote.PowerPrices, "power upgrade", Sender);
}

// Updates both buttons whichever was bought, since they draw on the same coins and one purchase
// can put the other out of reach.
void UnitUpgrade::Refresh() {
    LoadRemoteConfig();
    UpdateButton(Income());
    UpdateButton(Power());
}

void UnitUpgrade::UpdateButton(const Track& track) {
    // Keeps the shown level within the list: with 5 prices, a saved 9 shows as level 4. The inner
    // max keeps the upper bound at 0 when the list is empty.
    const int level = std::clamp(Saved().*track.level, 0, std::max(int(track.prices.size()) - 1, 0));
    const int cost = track.NextCost();
    // The last level counts as available, so it never turns into a rewarded offer.
    const bool isAvailable = cost == UpgradeButton::SoldOut || Saved().coins >= cost;
    track.button.UpdateLabels(Localization::Translate(track.descriptionTerm), level, cost, isAvailable);

    // The offer needs both too few coins and a level that has reached the threshold from the
    // settings.
    if (isAvailable || level < GameSettings::Instance()->gameplaySettings->upgradeLevelToShowRewarded) {
        return track.button.SetRewardedState(false);
    }
    const bool isTicket = Payment::AsksForTicket();
    track.button.SetRewardedState(true, isTicket ? 0 : Payment::CoinReward());
    track.button.SwitchRewardForTicketsState(isTicket);
}

// The order of the cases matters. A sold-out track must go first, as its cost of -1 would pass the
// coin check. After that the button's shown state decides, so a rewarded button never takes coins
// here.
void UnitUpgrade::Buy(const Track& track, Callback<int> upgrade) {
    const int cost = track.NextCost();
    if (cost == UpgradeButton::SoldOut) {
        ShowToast(fmt::format("{} {}", Localization::Translate(track.descriptionTerm),
                              Localization::Translate("popupNotify_lobby_upgradeIsMaxedOut")));
    } else if (track.button.IsRewarded()) {
        Payment{.place = RewardPlace::LobbyUnitUpgrade,
                .coinRewardSource = &track.button.GetObject(),
                .onPaid = upgrade,
                .onVideoClosed = {this, &UnitUpgrade::Refresh}}
            .Pay();
    } else if (Saved().coins >= cost) {
        // Coins go first, so that the Refresh inside `upgrade` already shows the smaller purse.
        Payment::SpendCoins(cost);
        upgrade(cost);
    } else {
        ShowToast(Localization::Translate("popupNotify_lobby_notEnoughMoney"));
    }
}

// `cost` is only reported to analytics here; Buy has dealt with the payment.
void UnitUpgrade::UpgradeIncome(int cost) {
    const int level = RaiseLevel(&SaveBox::upgradeIncomeLevel);
    REF::Helper::SendUpgradeIncome(cost, level);
    Refresh();

    for (Unit* unit : Army::Living(The<UnitsSystem>().PlayerUnits())) {
        unit->ShowBuff();
        unit->Victory();
    }
    // Enemies already on the field get the new level's reward too. The fraction is cut off: 7.9
    // pays 7.
    for (Unit* enemy : Army::Living(The<UnitsSystem>().EnemyUnits())) {
        if (auto* reward = enemy->GetComponent<EnemyReward>()) {
            reward->SetReward(TruncateToInt(Tables().IncomeAt(level).value));
        }
    }
    RewardPassExperience(*_btnUpgradeIncome);
    EventIncomeUpgrade();
}

void UnitUpgrade::UpgradePower(int cost) {
    const int level = RaiseLevel(&SaveBox::upgradePowerLevel);
    REF::Helper::SendUpgradePower(cost, level);
    Refresh();

    // Living units already carry the previous level's bonuses, so only the difference is added: a
    // health bonus going from 10 to 25 adds 15. RaiseLevel returns at least 1, so `level - 1` is
    // never negative.
    const PowerUpgradeStruct before = Tables().PowerAt(level - 1);
    const PowerUpgradeStruct now = Tables().PowerAt(level);
    for (Unit* unit : Army::Living(The<UnitsSystem>().PlayerUnits())) {
        unit->AddPlayerUpgrade(now.healthBonusValue - before.healthBonusValue,
                               now.damageBonusValue - before.damageBonusValue, now.armorIndex);
    }
    RewardPassExperience(*_btnUpgradePower);
    EventPowerUpgrade();
}

}  // namespace Brackwater
