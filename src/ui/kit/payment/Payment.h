#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "game/ads/AdPlaces.h"
#include "game/analytics/REF.h"
#include "game/save/SaveBox.h"

namespace Brackwater {

/// One attempt to pay for a rewarded action: with coins, else a free use, else a ticket, else a rewarded video. It
/// takes and saves the payment, updates the currency bars, and tells a player who cannot pay why not.
///
///     Payment{.place = RewardPlace::Merge, .price = 250, .onPaid = {this, &MergePopup::Merge}}.Pay();
struct Payment {
    /// Where the action is offered, which decides how a refusal looks.
    enum class Setting {
        Battle,  // and the end screens: a forced ticket that is missing gives a toast
        Menu,    // it opens the shop; toasts are in the lower half of the screen
    };

    RewardPlace place{};
    Setting setting = Setting::Menu;
    std::optional<int> price{};        // in coins; none when coins cannot pay
    int SaveBox::*freeUses = nullptr;  // the action's counter of free uses, if it has one
    bool heedsForcedTickets = true;    // false offers the video even while tickets are forced
    bool reportsPlaceByName = false;   // the video's placement is the place's own name, not that of `RewardPlaceTo`

    /// Set for an action whose video pays coins instead while `RVCoinsReward` is on: where the coins fly from.
    Ref<Object> coinRewardSource{};

    /// It is refused for want of a forced ticket, and the shop opens next.
    Action onLeavingForShop{};
    /// The attempt is not refused; nothing has been taken or shown yet.
    Action onAccepted{};

    /// Grants the goods. Its argument is the price, 0 for a free use, `CostPaidByTicket` or `CostPaidByVideo`.
    Callback<int> onPaid{};

    /// After a video, paid or not, and after `onPaid`.
    Action onVideoClosed{};

    /// False when it was refused.
    bool Pay() const;

    /// A rewarded action is offered for a ticket, not for a video: the player has one, or tickets are forced.
    static bool AsksForTicket();

    /// What a video pays in place of a purchase; 0 when it pays for the purchase.
    static int CoinReward();

    /// For flows that choose their payment themselves. Each saves, and updates its currency bar.
    static void SpendCoins(int coins);
    static void SpendTicket();
    static void GrantCoinReward(const Object* source);
};

}  // namespace Brackwater
