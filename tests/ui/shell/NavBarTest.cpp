/*
 * Checks the navigation bar: how soon one switch may follow another, what a locked tab answers,
 * when the dot on the cards tab goes, and which offers the banner cycles through. Scripts do the
 * tapping, and stored values decide which tabs are open and which offers are left.
 */
#include "support/ScreenTest.h"

#include "engine/host/StoredSettings.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

using NavBarTest = ScreenTest;

TEST_F(NavBarTest, TheFirstSwitchIsAlwaysTakenAndTheNextOnlyAfterTheCooldown) {
    driver.Launch();
    The<NavBarController>().SwitchInterface(NavBarTarget::Lobby);
    // The wait of 2 puts the diorama tap past any cooldown. The lobby tap 0.1 seconds later comes
    // too early and is dropped, and the one 0.2 seconds after that is taken.
    Play(R"(expect LobbyController.IsShown == true
            wait 2
            tap NavBarView.diorama
            wait 0.1
            tap NavBarView.lobby
            expect LobbyController.IsShown == false
            wait 0.2
            tap NavBarView.lobby
            expect LobbyController.IsShown == true)");
}

TEST_F(NavBarTest, ALockedTabNamesItsLevelAndHidesItsDot) {
    // One level short of the 21 that the label names. The stored mark must survive the tap, so
    // that only opening the tab uses it up.
    OpenLobby("set displayLevelIndex 20\nset hasNewCards 1");
    Play(R"(expect visible(NavBarView.cards.todo) == false
            tap NavBarView.cards
            expect LobbyController.IsShown == true
            expect FlyingLabelsController.lastSpawned.Caption == "Opens at level 21"
            expect stored.hasNewCards == 1)");
}

TEST_F(NavBarTest, OpeningTheCardsTabClearsItsDot) {
    OpenLobby("set displayLevelIndex 22\nset hasNewCards 1\nremote MissionAndRewardsConfig.UseMissions false");
    Play(R"(expect visible(NavBarView.missions) == false
            expect visible(NavBarView.cards.todo) == true
            tap NavBarView.cards
            expect visible(NavBarView.cards.todo) == false
            expect stored.hasNewCards == 0)");
}

TEST_F(NavBarTest, ATapOnABannerWithoutAnOfferIsIgnored) {
    OpenLobby();
    // Switched on by hand, so the banner can be tapped although it has no offer to open.
    The<NavBarController>().View().Banner().SetActive(true);
    Play(R"(tap OfferCarousel.bannerButton
            expect LobbyController.IsShown == true
            expect OfferController.IsActive == false)");
}

TEST_F(NavBarTest, TheBannerCyclesThroughWhatIsStillOnSale) {
    driver.UseFixture("banner");
    OpenLobby("remote OffersAB.useOffers true\nremote OffersAB.secondsToShowNextBanner 2");
    const auto expectOffer = [this](std::string_view name) {
        // Each call plays 0.4 seconds itself, and these count towards the banner's time: c is
        // first read 0.4 + 2 + 0.4 + 1.5 + 0.4 = 4.7 seconds after OpenLobby.
        Play(fmt::format(
            "wait 0.4\nexpect OfferCarousel.currentOffer.Object.Name == {}\nexpect visible(OfferCarousel.{}) == true",
            name, name));
    };
    expectOffer("b");
    driver.Wait(2);
    expectOffer("b");  // two seconds are too few, and give five
    driver.Wait(1.5);
    expectOffer("c");
    // The order a, b, c closes into a ring, so next leads from c to a and previous leads back.
    driver.Tap("OfferCarousel.nextBannerButton");
    expectOffer("a");
    driver.Tap("OfferCarousel.prevBannerButton");
    expectOffer("c");

    // A stored 1 under its name takes an offer off sale. Going back from c therefore skips b and
    // reaches a.
    StoredSettings::SetInt("b", 1);
    StoredSettings::SetInt("c", 1);
    driver.Tap("OfferCarousel.prevBannerButton");
    expectOffer("a");
    StoredSettings::SetInt("a", 1);
    // With the last offer gone the banner has to leave by itself, without a tap.
    Play("until visible(OfferCarousel) == false within 6");
}

}  // namespace

}  // namespace Brackwater
