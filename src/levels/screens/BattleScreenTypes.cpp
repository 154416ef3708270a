/*
 * Passes the battle screens' views, widgets and tutorial components to `RegisterTypes`, one group
 * of screens to a call.
 */
#include "levels/screens/BattleScreenTypes.h"

#include "levels/screens/debriefing/DebriefingView.h"
#include "levels/screens/gameover/GameOverView.h"
#include "levels/screens/ingame/InGameView.h"
#include "levels/screens/message/ConstantMessageComponent.h"
#include "levels/screens/message/ConstantMessageController.h"
#include "levels/screens/offers/BattleOfferViews.h"
#include "levels/screens/revive/ReviveView.h"
#include "levels/screens/tutorials/CameraRotationTutor.h"
#include "levels/screens/tutorials/StageTutorial.h"
#include "levels/screens/tutorials/TutorialController.h"
#include "levels/screens/tutorials/TutorialHands.h"
#include "levels/screens/tutorials/TutorialManager.h"
#include "levels/screens/widgets/BattleWidgets.h"

namespace Brackwater {

// The types are template arguments, so a new one needs its header above as well as a place in one
// of these lists. For the debriefing and game over screens only the views and the roller are
// listed, not their controllers.
void RegisterBattleScreenTypes() {
    RegisterTypes<InGameView, CashBar, ButtonsBar, InGameRVCardView, InGameRVAddUnitView>();
    RegisterTypes<DebriefingView, RollerEnlarger, GameOverView, ReviveView>();
    RegisterTypes<ConstantMessageView, ConstantMessageComponent>();
    RegisterTypes<TutorialManager, TutorialView, StageTutorial, CameraRotationTutor, TutorialDragToMove,
                  TutorialTapToPlay>();
    RegisterTypes<ButtonBuyCard, ButtonFight, CrossChair>();
}

}  // namespace Brackwater
