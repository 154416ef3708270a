/*
 * Finds pixels where a touch would land on an object, by asking the UI camera which widget is
 * reached at the object's visible centre. Targets given by name are resolved to an object first.
 */
#include "playtest/player/Touchable.h"

#include "engine/assets/Scenes.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/input/UICamera.h"
#include "engine/ui/input/UITouchArea.h"
#include "playtest/driver/Paths.h"
#include "playtest/driver/Targets.h"

namespace Playtest {

using namespace Engine;

std::optional<Vec2> TouchPointOf(const Object& object) {
    const auto pixel = VisibleCenterOf(object);
    const UIWidget* reached = pixel ? UICamera::WidgetAt(*pixel) : nullptr;
    // The widget reached may be a child of the object; one from elsewhere means that something
    // lies on top.
    return reached && reached->GetObject().IsWithin(object) ? pixel : std::nullopt;
}

std::optional<Vec2> TouchPointOf(std::string_view target) {
    const Object* object = ObjectOf(Resolve(target));
    return object ? TouchPointOf(*object) : std::nullopt;
}

std::vector<Vec2> AllTouchPoints() {
    std::vector<Vec2> pixels;
    for (const UITouchArea* area : Scenes::FindComponents<UITouchArea>()) {
        if (const auto pixel = TouchPointOf(area->GetObject())) pixels.push_back(*pixel);
    }
    return pixels;
}

}  // namespace Playtest
