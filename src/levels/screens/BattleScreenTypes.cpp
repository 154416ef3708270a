#include "levels/screens/BattleScreenTypes.h"

#include "levels/screens/ingame/InGameView.h"

namespace Brackwater {

void RegisterBattleScreenTypes() {
    RegisterTypes<InGameView, CashBar, ButtonsBar>();
}

}  // namespace Brackwater
