/*
 * Follows the sample popup through showing, hiding and closing, with checks just before and after
 * each change. The missing view is tested on the plain `GameTest`, because `KitTest` launches in
 * its `SetUp` and the fixture folder has to be chosen before the launch.
 */
#include "ui/KitTest.h"

namespace Brackwater {
namespace {

using PopupTest = KitTest;

TEST_F(PopupTest, ShowsAndHidesOnTime) {
    const SampleView& view = Sample().View();
    EXPECT_FALSE(view.Active());
    Sample().Show();
    driver.Wait(0.2);
    EXPECT_EQ(view.popup->Alpha(), 0);
    EXPECT_EQ(view.popup->GetObject().LocalScale().x, 0.5f);
    driver.Wait(0.35);
    EXPECT_EQ(view.background->Alpha(), 0.75f);
    EXPECT_EQ(view.popup->Alpha(), 1);
    // The upper edge of `top` lies at 916, which is 20 above the screen's edge at 896.
    EXPECT_EQ(view.top->GetObject().LocalPosition().y, 906 - view.top->Height() / 2 + 10);

    Sample().Hide();
    driver.Wait(0.55);
    EXPECT_EQ(view.popup->Alpha(), 0);
    // Already invisible, but still active for a moment longer.
    EXPECT_TRUE(view.Active());
    driver.Wait(0.1);
    EXPECT_FALSE(view.Active());
}

TEST_F(PopupTest, ShowDuringAHideStaysOn) {
    Sample().Hide();
    // The show comes while the hide is running, whose end must not switch the popup off.
    driver.Wait(0.3);
    Sample().Show();
    Play("wait 2\n expect visible(SampleView.popup) == true");
}

TEST_F(PopupTest, ClosingRunsTheLastCallbackOnce) {
    // The second `OnNext` replaces the first, and showing twice does not double the callback.
    Sample().OnNext(Note("old")).OnNext(Note("new")).Show();
    Sample().Show();
    driver.Wait(1);
    Sample().View().EventClose.Add(Note("close "));
    Play("tap SampleView.btnClose\n tap SampleView.btnClose");
    // The close event comes with the first tap and the `OnNext` callback only once the popup has
    // hidden. The second tap does nothing.
    EXPECT_EQ(calls, "close ");
    driver.Wait(0.3);
    EXPECT_EQ(calls, "close new");

    Sample().Show();
    Play("wait 1\n tap SampleView.btnClose\n wait 1");
    // The event listener stays for the next closing, while the `OnNext` callback is spent.
    EXPECT_EQ(calls, "close newclose ");
}

TEST_F(PopupTest, TheViewGoesWithItsController) {
    The<Menu>().DestroyController<SampleController>();
    Play("wait 0.1\n expect count(SampleView) == 0");
}

using MissingViewTest = GameTest;

TEST_F(MissingViewTest, StartUpStopsWithTheReport) {
    driver.UseFixture("missing_view");
    driver.Launch();
    // Taking the error here also keeps `TearDown` from failing on it.
    EXPECT_THAT(driver.TakeUnexpectedErrors(), testing::ElementsAre(testing::HasSubstr("UI/FlyingCoinsView")));
    EXPECT_FALSE(driver.IsRunning());
}

}  // namespace
}  // namespace Brackwater
