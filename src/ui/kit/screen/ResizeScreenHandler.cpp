/*
 * Polls the pixel size in each late update and raises the event when it differs.
 */
#include "ui/kit/screen/ResizeScreenHandler.h"

#include "engine/core/Screen.h"
#include "engine/ui/UIPanel.h"
#include "framework/log/A.h"
#include "ui/kit/screen/UISpace.h"

namespace Brackwater {

void ResizeScreenHandler::Start() {
    A::Assert(!UIRoot::Main(), "Can't find UIRoot on the scene!");
}

void ResizeScreenHandler::LateUpdate() {
    // Without a root the old size is kept, so the change is still reported later.
    if (Screen::Size() == _prevPixels || !UIRoot::Main()) return;
    _prevPixels = Screen::Size();
    _size = UISize();
    _scale = _size.x / float(defaultScreenWidth);
    EventResized(_size, _scale);
}

}  // namespace Brackwater
