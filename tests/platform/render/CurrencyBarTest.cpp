/*
 * Launches the whole game, gives all four currency bars the same large balances and checks that
 * each label, once fitted to its bar, keeps a readable font size.
 */
#include "engine/ui/UILabel.h"
#include "levels/screens/ingame/InGameBars.h"
#include "levels/screens/ingame/InGameController.h"
#include "platform/render/ui/Typeface.h"
#include "playtest/driver/Driver.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Brackwater;

constexpr float LeastTextSize = 30;  // UI units

// Measured in the font that the bars are drawn in, which the rules of the game never see.
TEST(CurrencyBar, EveryBalanceReadsAtTheLeastTextSize) {
    Playtest::Driver driver;
    driver.Launch();
    driver.Wait(3);
    auto& inGame = The<InGameController>();
    Typeface font;
    // The longest text is not the only hard case, because the width depends on the figures too.
    // The values therefore go from five digits to the ten of 2,147,483,647, the most that an int
    // can have, with several repeating one figure.
    for (const int value : {99'999, 123'456, 888'888, 12'345'678, 88'888'888, std::numeric_limits<int>::max()}) {
        inGame.SetCashValue(value).SetGemsValue(value).SetDioramaCoinsValue(value).SetTicketsValue(value);
        const InGameView& view = inGame.View();
        for (const CashBar* bar :
             {view.cashBar.Get(), view.gemsBar.Get(), view.dioramaCashBar.Get(), view.ticketsBar.Get()}) {
            EXPECT_GE(bar->label->FittedFontSize(font), LeastTextSize)
                << bar->GetObject().Name() << " shows " << bar->label->Text() << " at "
                << bar->label->FittedFontSize(font);
        }
    }
    EXPECT_THAT(driver.TakeUnexpectedErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Platform
