#pragma once

#include "meta/collection/army/UpgradeButton.h"

namespace Brackwater {

struct SaveBox;

/// The lobby's two permanent upgrades: income, the coins that each defeated enemy pays, and power, the health, damage
/// and armour of every unit of the player's.
class UnitUpgrade : public Component {
public:
    /// The last step of an upgrade, whatever paid for it.
    Event<> EventPowerUpgrade;
    Event<> EventIncomeUpgrade;

    void Show(bool state);

    UnitUpgrade& SetIncomeUpgradeButtonInteractable(bool isInteractable);
    UnitUpgrade& SetPowerUpgradeButtonInteractable(bool isInteractable);
    UnitUpgrade& SetIncomeTutorialHandVisible(bool isVisible);
    UnitUpgrade& SetPowerTutorialHandVisible(bool isVisible);

    /// There is a next level, and the coins cover it.
    bool CanPayIncomeUpgrade() { return CanPay(Income()); }
    bool CanPayPowerUpgrade() { return CanPay(Power()); }

    DESCRIBE(UnitUpgrade, Component, FIELDS(_btnUpgradeIncome, _btnUpgradePower))

private:
    /// What the two upgrades have in common.
    struct Track {
        int SaveBox::*level;
        std::string_view descriptionTerm;
        UpgradeButton& button;
        const std::vector<int>& prices;

        int NextCost() const;
    };

    Track Income() const;
    Track Power() const;
    void LoadRemoteConfig();
    bool CanPay(const Track& track);
    void Refresh();
    void IncomeHandler() { Buy(Income(), {this, &UnitUpgrade::UpgradeIncome}); }
    void PowerHandler() { Buy(Power(), {this, &UnitUpgrade::UpgradePower}); }
    void Buy(const Track& track, Callback<int> upgrade);
    void UpgradeIncome(int cost);
    void UpgradePower(int cost);
    static void UpdateButton(const Track& track);

    Ref<UpgradeButton> _btnUpgradeIncome;
    Ref<UpgradeButton> _btnUpgradePower;

    // The price of reaching each level.
    std::vector<int> _incomePrices;
    std::vector<int> _powerPrices;
};

}  // namespace Brackwater
