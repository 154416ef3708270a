/*
 * Opens the rating popup over a launched game and takes both ways out of it, by rating and by the
 * later button. Each must hand over to the next step exactly once, which the fixture counts.
 */
#include "support/GameTest.h"
#include "ui/shell/rateus/RateUsController.h"

namespace Brackwater {
namespace {

class RateUs : public GameTest {
protected:
    void SetUp() override {
        driver.Launch();
        Play("until visible(TransitionView) == false");
        The<Menu>().Create<RateUsController>().OnNext([this] { ++handOvers; }).Show();
        driver.Wait(0.6);
    }

    int handOvers = 0;
};

TEST_F(RateUs, ARatingSmilesClosesAndIsLogged) {
    // Stars count from 0, so the later tap on _stars[1] lowers the rating from 4 to 2. The first
    // tap on the button logs nothing, and the one a second later does.
    Play(R"(tap RateUsView._stars[3]
            tap RateUsView._stars[1]
            tap RateUsView.btnRate
            wait 1
            expect visible(RateUsView._stars[1].sprStar) == true
            expect visible(RateUsView._stars[2].sprStar) == false
            expect RateUsView.sprSmile.sprite == Smiles/sad
            expect log lacks "Set rating"
            tap RateUsView.btnRate
            wait 3
            expect log contains "Set rating 2"
            expect RateUsView.btnMaybeLater.Active == false
            expect visible(RateUsView) == false)");
    EXPECT_EQ(handOvers, 1);

    // Opening it again must not bring back the two stars.
    The<RateUsController>().Show();
    Play("expect RateUsView.GetStarsAmount == 0");
}

TEST_F(RateUs, WithoutAStarOnlyMaybeLaterLeaves) {
    // Without a star the button only brings up a notice. The later button is still hidden about
    // 2.3 seconds after Show and can be tapped half a second on.
    Play(R"(tap RateUsView.btnRate
            expect PopupNotifyView.description.text contains star
            wait 1.7
            expect visible(RateUsView.btnMaybeLater) == false
            wait 0.5
            tap RateUsView.btnMaybeLater
            wait 1
            expect visible(RateUsView) == false
            expect log lacks "Set rating")");
    EXPECT_EQ(handOvers, 1);
}

}  // namespace
}  // namespace Brackwater
