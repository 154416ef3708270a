#include "ui/UITypes.h"

#include "ui/kit/pattern/PopupView.h"
#include "ui/kit/payment/RewardedButton.h"
#include "ui/kit/screen/ScreenHelper.h"
#include "ui/kit/widgets/AutoMotion.h"
#include "ui/kit/widgets/SimpleGrid.h"
#include "ui/overlays/coins/FlyingCoinsController.h"
#include "ui/overlays/health/HealthViews.h"
#include "ui/overlays/labels/FlyingLabelsController.h"
#include "ui/shell/newcard/NewCardView.h"
#include "ui/shell/toast/PopupNotifyView.h"
#include "ui/shell/transition/TransitionView.h"

namespace Brackwater {

void RegisterUITypes() {
    RegisterTypes<UIElement, UIButtonTrigger, RewardedButton, PreloaderView, SimpleGrid, AutoRotation, AutoScale>();
    RegisterTypes<ResizeScreenHandler, ScreenHelper, ScreenView, PopupView>();
    RegisterTypes<TransitionView, PopupNotifyView, NewCardView>();
    RegisterTypes<FlyingCoinsView, FlyingCoin, FlyingLabelsView, FlyingLabel>();
    RegisterTypes<HealthBarView, HealthBarItem, HealthLevelView, HealthLevelItem>();
}

}  // namespace Brackwater
