/*
 * Tests three overlays: the cover between screens, the toast and the new card popup. They have in
 * common that showing and hiding take time, so the tests interrupt them, repeat requests and check
 * the moment of each callback. Note gives a callback that appends its word to calls, which makes
 * both order and number visible.
 */
#include "battle/cards/Card.h"
#include "engine/assets/Resources.h"
#include "ui/KitTest.h"
#include "ui/shell/newcard/NewCardController.h"
#include "ui/shell/toast/PopupNotifyController.h"
#include "ui/shell/transition/TransitionController.h"

namespace Brackwater {
namespace {

using TransitionTest = KitTest;

TEST_F(TransitionTest, CallsBackOnceAfterTheDelayAndTheFade) {
    auto& cover = The<TransitionController>();
    cover.View().EventShowComplete.Add(Note("view "));
    cover.EventShowComplete.Add(Note("controller "));
    cover.OnShowComplete(Note("caller ")).Show(0.25f);
    // Still inside the delay of 0.25 seconds. At 0.45 the fade is running and nothing has been
    // called yet, and by 0.55 it is done.
    driver.Wait(0.2);
    EXPECT_EQ(cover.View().Alpha(), 0);
    driver.Wait(0.25);
    EXPECT_EQ(calls, "");
    driver.Wait(0.1);
    cover.Show();
    driver.Wait(1);
    // The second Show reports to the two events again but not to the caller, whose callback is
    // used up by the first.
    EXPECT_EQ(calls, "view controller caller view controller ");
}

TEST_F(TransitionTest, AnInterruptedFadeDoesNotCallBack) {
    auto& cover = The<TransitionController>();
    cover.OnShowComplete(Note("shown")).OnHideComplete(Note("hidden")).Show();
    driver.Wait(0.1);
    // Cuts the fade in short, so the callback for a completed show must be dropped and not run
    // late.
    cover.Hide();
    driver.Wait(1);
    EXPECT_EQ(calls, "hidden");
    EXPECT_FALSE(cover.IsActive());
}

TEST_F(TransitionTest, ACallbackMaySetItsSuccessor) {
    auto& cover = The<TransitionController>();
    // The callback replaces itself while it runs. Clearing the slot after the call instead of
    // before it would wipe out the successor.
    cover.OnShowComplete([&] { cover.OnShowComplete(Note("second")).Show(); }).Show();
    driver.Wait(1);
    EXPECT_EQ(calls, "second");
}

using ToastTest = KitTest;

TEST_F(ToastTest, ASecondRequestOnlyChangesTheText) {
    auto& toast = The<PopupNotifyController>();
    ShowToast("first");
    driver.Wait(1);
    ShowToast("second", ToastPlace::Middle);
    toast.Hide();
    driver.Wait(0.7);
    EXPECT_TRUE(toast.IsActive());
    EXPECT_EQ(toast.View().description->Text(), "second");
    driver.Wait(0.15);
    EXPECT_FALSE(toast.IsActive());
    // The toast kept the place of the first request. The one asked for in the second is
    // remembered, and only the next Show moves it there.
    EXPECT_EQ(toast.View().container->GetObject().LocalPosition(), Vec3(0, -175, 0));

    toast.Show();
    EXPECT_EQ(toast.View().container->GetObject().LocalPosition(), Vec3(0, -100, 0));
}

class NewCardTest : public KitTest {
protected:
    static NewCardController& Popup() { return The<NewCardController>(); }
    static NewCardController& WithCard() { return Popup().SetCard(*Resources::Load<Card>("Cards/Random")); }
    // Counts the children of the container, so a card left behind by an earlier Show is noticed.
    static int CardCount() { return Popup().View().cardContainer->GetObject().ChildCount(); }
};

TEST_F(NewCardTest, OkComesAfterASecondAndAnswersOnce) {
    WithCard().OnOk(Note("ok")).Show();
    // The button is hidden at 0.95 seconds and can be tapped at 1.3. The second tap must not
    // answer again.
    Play(R"(wait 0.95
            expect visible(NewCardView.btnOk) == false
            wait 0.35
            tap NewCardView.btnOk
            tap NewCardView.btnOk)");
    EXPECT_EQ(calls, "");
    driver.Wait(1);
    EXPECT_EQ(calls, "ok");
    EXPECT_FALSE(Popup().View().cardContainer->GetComponentInChildren<UIButtonTrigger>()->IsTouchable());
    // Answering does not remove the card. It goes with the end of Hide.
    EXPECT_EQ(CardCount(), 1);

    Popup().Hide();
    Play("wait 0.6\n expect visible(NewCardView.background) == false");
    EXPECT_EQ(CardCount(), 0);
}

TEST_F(NewCardTest, TheNextCardReplacesOneThatIsFadingOut) {
    WithCard().Show();
    driver.Wait(1);
    Popup().Hide();
    // The old card is still fading here. It has to go without the end of its fade taking the new
    // one along.
    WithCard().Show();
    driver.Wait(1);
    EXPECT_EQ(CardCount(), 1);
}

}  // namespace
}  // namespace Brackwater
