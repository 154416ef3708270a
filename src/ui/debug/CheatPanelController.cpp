#include "ui/debug/CheatPanelController.h"

#include "game/save/SaveSystem.h"
#include "ui/debug/Cheats.h"
#include "ui/shell/settings/BuildVersion.h"

namespace Brackwater {
namespace {

constexpr int CoinsPerTap = 2500;
constexpr int DioramaCoinsPerTap = 100;

}  // namespace

void CheatPanelController::OnAdded() {
    PopupController::OnAdded();
    Hook(View().EventAddCoins, this, [] { Cheats::AddCoins(CoinsPerTap); });
    Hook(View().EventAddDioramaCoins, this, [] { Cheats::AddDioramaCoins(DioramaCoinsPerTap); });
}

void CheatPanelController::Show() {
    View().SetLevel(Saved().displayLevelIndex);
    View().SetVersion(BuildVersion::Text());
    PopupController::Show();
}

}  // namespace Brackwater
