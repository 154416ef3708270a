/*
 * Creates the joystick's view under the UI root when the system is added, and destroys it when the
 * system is removed.
 */
#include "ui/joystick/TouchStickController.h"

#include "engine/ui/UIPanel.h"
#include "framework/inject/RookInject.h"
#include "game/utils/ObjectFactory.h"

namespace Brackwater {

void TouchStickController::AddedToEngine() {
    // Must come first, as the next line needs the injected root.
    RookInject::Inject(this);
    _view = ObjectFactory::Create<TouchStickView>("UI/TouchStickView/TouchStickView", &_uiRoot->GetObject());
}

void TouchStickController::RemovedFromEngine() {
    if (_view) _view->GetObject().Destroy();
}

}  // namespace Brackwater
