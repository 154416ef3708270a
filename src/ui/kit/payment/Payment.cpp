/*
 * Picks one means of payment, takes and saves it, and only then grants the goods. `Pay` calls
 * `Choose` once, hands a refusal to `Refuse`, and otherwise runs `onAccepted` before anything is
 * taken. Coins, free uses and tickets are settled by `Pay` itself, but a video settles through the
 * ad's callbacks, so a true result means only that the attempt was not refused.
 */
#include "ui/kit/payment/Payment.h"

#include "engine/text/Localization.h"
#include "game/ads/AdWrapper.h"
#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/utils/Counters.h"
#include "levels/screens/ingame/InGameController.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/shell/navbar/NavBarController.h"
#include "ui/shell/toast/PopupNotifyController.h"

namespace Brackwater {
namespace {

constexpr int CoinRewardIcons = 25;

// The first four pay; the last two are the refusals.
enum class Means { Coins, FreeUse, Ticket, Video, NoTicket, NoVideo };

// The order of the tests is the priority. At a price of 250, a balance of 250 pays with coins,
// while 249 moves on to a free use. A price of 0 can be paid with no coins, whereas an absent
// price skips coins.
Means Choose(const Payment& payment) {
    const SaveBox& saved = Saved();
    if (payment.price && saved.coins >= *payment.price) return Means::Coins;
    if (payment.freeUses && saved.*payment.freeUses > 0) return Means::FreeUse;
    if (saved.tickets > 0) return Means::Ticket;
    // Reached only without tickets: forced tickets end the choice here even if a video is ready.
    if (payment.heedsForcedTickets && Remote().OffersAB.forceSkipIts) return Means::NoTicket;
    return AdWrapper::Rewarded().IsReady() ? Means::Video : Means::NoVideo;
}

void Refuse(const Payment& payment, Means means) {
    const bool isBattle = payment.setting == Payment::Setting::Battle;
    if (means == Means::NoVideo) {
        ShowToast(Localization::Translate("popupNotify_advNotReady"), isBattle ? ToastPlace::Middle : ToastPlace::Low);
    } else if (isBattle) {
        ShowToast(Localization::Translate("popup_notEnoughTickets"));
    } else {
        payment.onLeavingForShop();
        The<NavBarController>().SwitchInterface(NavBarTarget::Shop);
    }
}

void ShowSavedCoins() {
    The<InGameController>().SetCash(float(Saved().coins));
}

void ShowVideo(const Payment& payment) {
    const bool paysCoins = payment.coinRewardSource && Remote().RVCoinsReward.IsEnabled;
    // Holds a copy of the payment, because the callback may run after a temporary `Payment` is
    // gone. `paysCoins` is settled before the video starts, so a later config change cannot switch
    // the kind of reward.
    const auto grant = [payment, paysCoins] {
        paysCoins ? Payment::GrantCoinReward(payment.coinRewardSource) : payment.onPaid(CostPaidByVideo);
    };
    AdRewarded& video = AdWrapper::Rewarded();
    // The ad object is shared, so the callbacks of an earlier attempt are cleared before new ones
    // are attached.
    video.ClearCallbacks().OnSuccess(grant).OnClosed(payment.onVideoClosed);
    payment.reportsPlaceByName ? video.Show(payment.place) : video.Show(RewardPlaceTo::String(payment.place));
}

}  // namespace

bool Payment::Pay() const {
    const Means means = Choose(*this);
    if (means == Means::NoTicket || means == Means::NoVideo) {
        Refuse(*this, means);
        return false;
    }
    onAccepted();
    if (means == Means::Coins) {
        SpendCoins(*price);
        onPaid(*price);
    } else if (means == Means::FreeUse) {
        // `Choose` has found this counter above 0, so it cannot drop below zero here.
        --(Saved().*freeUses);
        The<SaveSystem>().Save();
        onPaid(0);
    } else if (means == Means::Ticket) {
        SpendTicket();
        onPaid(CostPaidByTicket);
    } else {
        ShowVideo(*this);
    }
    return true;
}

bool Payment::AsksForTicket() {
    return Saved().tickets > 0 || Remote().OffersAB.forceSkipIts;
}

int Payment::CoinReward() {
    return Remote().RVCoinsReward.IsEnabled ? Remote().RVCoinsReward.RewardValue : 0;
}

void Payment::SpendCoins(int coins) {
    Saved().coins -= coins;
    The<SaveSystem>().Save();
    ShowSavedCoins();
}

void Payment::SpendTicket() {
    --Saved().tickets;
    The<SaveSystem>().Save();
    The<InGameController>().SetTickets(float(Saved().tickets));
}

// The balance is saved before the icons fly, and the bar shows it when they land. Without a source
// they start from the origin.
void Payment::GrantCoinReward(const Object* source) {
    AddTo(Saved().coins, Remote().RVCoinsReward.RewardValue);
    The<SaveSystem>().Save();
    const Vec3 from = source ? UIPositionOf(*source) : Vec3(0);
    const Vec3 to = The<InGameController>().GetCashBarPosition();
    The<FlyingCoinsController>().SpawnCoins(CoinType::Coin, CoinRewardIcons, from, to).OnComplete(&ShowSavedCoins);
}

}  // namespace Brackwater
