/*
 * Checks what a payment takes, in which order, and how the payment buttons look while no video is
 * ready. Each offer writes its callbacks into `calls`: "[" when accepted, the cost when paid, and
 * "]" when the video has closed. A refused payment therefore leaves `calls` empty.
 */
#include "game/save/SaveSystem.h"
#include "ui/KitTest.h"
#include "ui/kit/payment/Payment.h"

namespace Brackwater {
namespace {

class PaymentTest : public KitTest {
protected:
    /// With neither coins nor tickets.
    void RelaunchAfter(std::string_view line) {
        // `KitTest` has already launched the game, so it is ended first, and the line takes effect
        // before the new launch. The balances are cleared last, on the save of the new run.
        driver.Kill();
        Play(line);
        Launch();
        Saved().coins = Saved().tickets = 0;
    }

    Payment Offer() {
        return {.place = RewardPlace::Merge,
                .setting = Payment::Setting::Battle,
                .onAccepted = Note("["),
                .onPaid = [this](int cost) { calls += std::to_string(cost); },
                .onVideoClosed = Note("]")};
    }
};

TEST_F(PaymentTest, TakesCoinsThenAFreeUseThenATicketThenAVideo) {
    Saved().coins = 250;
    Saved().freeRvCard = 1;
    Saved().tickets = 1;
    Payment payment = Offer();
    payment.price = 250;
    payment.freeUses = &SaveBox::freeRvCard;
    // The four rounds pay 250 coins, the free use (cost 0), the ticket (-2) and the video (-1).
    // Each `Pay` accepts at once; the video ends during the wait, so its -1 and "]" come last.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(payment.Pay());

    Play("wait 1\n expect stored.coins == 0\n expect stored.freeRvCard == 0\n expect stored.tickets == 0");
    Play("expect publisher contains reward_merge");
    EXPECT_EQ(calls, "[250[0[-2[-1]");
}

TEST_F(PaymentTest, AnAbandonedVideoGrantsNothing) {
    Saved().tickets = 0;
    Play("video abandoned");
    Offer().Pay();
    driver.Wait(1);
    // Accepted and closed, with no cost between the brackets, so nothing was granted.
    EXPECT_EQ(calls, "[]");
}

TEST_F(PaymentTest, AVideoCanPayCoinsInPlaceOfTheGoods) {
    RelaunchAfter("remote RVCoinsReward.IsEnabled true");
    Payment payment = Offer();
    // With a source for the coins set, the video adds 900 to the empty balance and `onPaid` is not
    // called.
    payment.coinRewardSource = &Sample().View().btnPay->GetObject();
    payment.Pay();
    Play("wait 1\n expect stored.coins == 900");
    EXPECT_EQ(calls, "[]");
}

TEST_F(PaymentTest, AForcedTicketThatIsMissingIsRefused) {
    RelaunchAfter("remote OffersAB.forceSkipIts true");
    // Refused before `onAccepted`; the player gets a popup that names the ticket.
    EXPECT_FALSE(Offer().Pay());
    Play("wait 0.5\n expect PopupNotifyView.description.Text contains ticket");
    EXPECT_EQ(calls, "");
}

TEST_F(PaymentTest, EveryWaitingButtonWakesWithTheVideo) {
    RelaunchAfter("video unavailable");
    Sample().Show();
    Sample().View().btnVideo->ShowPaymentLook();
    // With no coins, a price of 10 leaves this button waiting for a video like the other one. Both
    // must wake from the one "video ready".
    Sample().View().btnPay->ShowPrice(10);
    EXPECT_FALSE(Offer().Pay());
    Play(R"(wait 1
            expect PopupNotifyView.description.Text contains video
            expect visible(SampleView.btnPay.preloader) == true
            expect visible(SampleView.btnVideo.sprRV) == false
            video ready
            until visible(SampleView.btnPay.sprRV) == true
            expect visible(SampleView.btnVideo.sprRV) == true
            expect visible(SampleView.btnVideo.preloader) == false)");
}

TEST_F(PaymentTest, ATicketOrEnoughCoinsNeedNoWait) {
    RelaunchAfter("video unavailable");
    Sample().Show();
    Saved().tickets = 1;
    Sample().View().btnPay->ShowPrice(10);
    Play("wait 1\n expect visible(SampleView.btnPay.sprTicket) == true");
    // Exactly the price is enough, and coins go before the ticket that is still there, the same
    // order as in `Pay`.
    Saved().coins = 10;
    Sample().View().btnPay->ShowPrice(10);
    Play("expect visible(SampleView.btnPay.sprTicket) == false\n expect visible(SampleView.btnPay.label) == true");
}

}  // namespace
}  // namespace Brackwater
