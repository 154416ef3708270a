/*
 * Registers the widget types, the input and layout ones included, in a single call. UICanvas, the
 * base of UIRoot and UIWorldPanel, is not itself in the list.
 */
#include "engine/ui/WidgetTypes.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/input/UICamera.h"
#include "engine/ui/input/UISlider.h"
#include "engine/ui/layout/UILayout.h"
#include "engine/ui/layout/UIScrollView.h"

namespace Engine {

void RegisterWidgetTypes() {
    RegisterTypes<UIWidget, UISprite, UILabel, UIPanel, UIRoot, UIWorldPanel, UICamera, UITouchArea, UISlider, UIGrid,
                  UITable, UIScrollView, UISpringPanel>();
}

}  // namespace Engine
