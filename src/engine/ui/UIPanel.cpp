/*
 * Canvases enter one per-launch list when they are enabled and leave it when disabled, and whoever
 * draws or looks for the main root walks that list. A root refits itself at creation and on each
 * update, doing work only when the screen size or the safe area has changed.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/PerLaunch.h"
#include "engine/core/Screen.h"

namespace Engine {
namespace {

constexpr float WorldHeight = 2;

using Canvases = std::vector<Ref<UICanvas>>;

}  // namespace

const Canvases& UICanvas::All() {
    return PerLaunch<Canvases>();
}

void UICanvas::OnEnable() {
    PerLaunch<Canvases>().push_back(this);
}

void UICanvas::OnDisable() {
    std::erase(PerLaunch<Canvases>(), this);
}

UIRoot* UIRoot::Main() {
    for (UICanvas* canvas : All()) {
        if (auto* root = canvas->GetComponent<UIRoot>()) return root;
    }
    return nullptr;
}

float UIRoot::UnitsPerPixel() const {
    return activeHeight / Screen::Size().y;
}

void UIRoot::FitScreen() {
    const Vec2 screen(Screen::Size().x * UnitsPerPixel(), activeHeight);
    if (screen == Size() && Screen::SafeArea() == _safeArea) return;
    _safeArea = Screen::SafeArea();
    // With activeHeight at 1792 the scale is 2 / 1792, which makes the root 2 high in the world.
    GetObject().SetLocalScale(WorldHeight / activeHeight);
    SetSize(screen);
    // SetSize lays out only when the size changes, so a change of the safe area alone depends on
    // this call.
    LayOut();
}

}  // namespace Engine
