/*
 * Checks that the no-internet popup follows the real reachability of a probe address. The game
 * runs on its simulated clock while a loopback server answers its requests through a real
 * CurlWebClient. LaunchWithProbe must set up the address and the client before the game starts;
 * PopupBecomes then serves requests between frames.
 */
#include <thread>

#include "platform/web/CurlWebClient.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/TempAssets.h"
#include "ui/shell/nointernet/NoInternetController.h"

namespace Brackwater {
namespace {

class NoInternet : public GameTest {
protected:
    // The members of this class are destroyed before the base's driver, so a running game would
    // outlive web and server without this Kill.
    ~NoInternet() override {
        if (driver.IsRunning()) driver.Kill();  // its requests must go before the client does
    }

    void LaunchWithProbe() {
        assets.Write("Brackwater/ConnectivitySettings",
                     fmt::format(R"({{"type": "ConnectivitySettings", "probeAddress": "{}"}})", server.Address()));
        driver.host.assetFolders.insert(driver.host.assetFolders.begin(), assets.Folder());
        driver.host.services.web = &web;
        driver.Launch();
    }

    /// Gives real requests real time, and stops early once the popup is as asked.
    bool PopupBecomes(bool isShown, double gameSeconds) {
        return driver.Until(
            [&] {
                server.Serve();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return The<NoInternetController>().IsActive() == isShown;
            },
            gameSeconds);
    }

    TempAssets assets;
    Testing::LoopbackServer server;
    Platform::CurlWebClient web;
};

TEST_F(NoInternet, WithoutAnAddressTheGameCountsAsConnected) {
    driver.Launch();
    EXPECT_FALSE(driver.Until([] { return The<NoInternetController>().IsActive(); }, 1));
}

TEST_F(NoInternet, ThePopupFollowsAServerThatStopsAndStarts) {
    LaunchWithProbe();
    EXPECT_FALSE(PopupBecomes(true, 5));

    server.Stop();
    // The failed wait above used its full 5 s, so this one ends at 14 s, just short of the probe.
    // The next may run to 19 s and so spans it.
    EXPECT_FALSE(PopupBecomes(true, 9)) << "the second probe is due after 15 s";
    ASSERT_TRUE(PopupBecomes(true, 5));

    driver.Wait(0.6);
    const auto nextProbe = driver.Query("NoInternetController._lastCheck");
    driver.Tap("NoInternetView.btnTryAgain");
    EXPECT_FALSE(PopupBecomes(false, 2));

    server.Start();
    driver.Tap("NoInternetView.btnTryAgain");
    EXPECT_TRUE(PopupBecomes(false, 6));
    // Both retries leave the probe's timer as it was before the first tap.
    EXPECT_EQ(driver.Query("NoInternetController._lastCheck"), nextProbe);
}

}  // namespace
}  // namespace Brackwater
