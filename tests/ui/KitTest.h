#pragma once

#include "support/GameTest.h"
#include "ui/kit/pattern/PopupController.h"
#include "ui/kit/payment/RewardedButton.h"

namespace Brackwater {

struct SampleView : PopupView {
    Ref<RewardedButton> btnVideo;
    Ref<RewardedButton> btnPay;

    DESCRIBE(SampleView, PopupView, FIELDS(btnVideo, btnPay))
};

struct SampleController : PopupController<SampleView> {
    DESCRIBE(SampleController, ScreenControllerBase)
};

/// The game after its start-up, with one more popup to try the kit on.
class KitTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    void Launch() {
        driver.UseFixture("kit");
        driver.Launch();
        Play("until visible(TransitionView) == false");
        driver.Wait(3);  // the first soldier is announced with a label
        The<Menu>().Create<SampleController>();
    }

    static SampleController& Sample() { return The<SampleController>(); }

    /// A callback that adds to `calls`.
    Action Note(const std::string& name) {
        return [this, name] { calls += name; };
    }

    std::string calls;
};

}  // namespace Brackwater
