#include "playtest/player/Menus.h"

#include "battle/cards/hand/CardPicker.h"
#include "battle/cards/hand/CardsSystem.h"
#include "framework/core/RookEngine.h"
#include "playtest/driver/Driver.h"
#include "playtest/player/Touchable.h"
#include "ui/shell/lobby/LobbyController.h"

namespace Playtest::Menus {
namespace {

using namespace Brackwater;

constexpr double BuildHoldSeconds = 2;
constexpr std::string_view LobbyTab = "NavBarView._navBarButtons[2]";

constexpr std::string_view OnwardButtons[] = {
    "NewCardView.btnOk",
    "DebriefingView.btnNext",
    "LeadboardView.btnNext",
    "RateUsView.btnMaybeLater",
    "DioramaView.btnContinue",
    "DailyRewardsCanvasScreen.CollectRewardButton",
    "DailyRewardsCanvasScreen.CloseButton",
};

}  // namespace

bool TryTap(Driver& driver, std::string_view target) {
    const auto pixel = TouchPointOf(target);
    if (pixel) driver.Tap(*pixel);
    return pixel.has_value();
}

bool DismissPopup(Driver& driver) {
    return std::ranges::any_of(OnwardButtons, [&](std::string_view button) { return TryTap(driver, button); });
}

bool PickBonusCard(Driver& driver) {
    const auto& cards = The<CardsSystem>().GetCardPicker().Cards();
    const auto free = std::ranges::find_if(cards, [](const Card* card) { return card && !card->IsRewarded(); });
    return free != cards.end() && TryTap(driver, fmt::format("CardPicker.Cards[{}]", free - cards.begin()));
}

bool ReturnToLobby(Driver& driver) {
    if (const auto build = TouchPointOf("DioramaView.btnUpgradeDiorama")) {
        driver.Press(*build);
        driver.Wait(BuildHoldSeconds);
        driver.Release();
        return true;
    }
    return !The<LobbyController>().IsShown() && TryTap(driver, LobbyTab);
}

bool PrepareForBattle(Driver&) {
    return false;
}

}  // namespace Playtest::Menus
