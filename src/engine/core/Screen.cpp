/*
 * Holds the surface's size and safe area for the launch; `SetSize` keeps both sides at 1 pixel or
 * more.
 */
#include "engine/core/Screen.h"

#include "engine/core/PerLaunch.h"

namespace Engine::Screen {
namespace {

struct Surface {
    int width = 1;
    int height = 1;
    Rect safeArea;
};

}  // namespace

int Width() {
    return PerLaunch<Surface>().width;
}

int Height() {
    return PerLaunch<Surface>().height;
}

Rect SafeArea() {
    return PerLaunch<Surface>().safeArea;
}

void SetSize(int width, int height) {
    PerLaunch<Surface>() = {std::max(width, 1), std::max(height, 1)};
    // `Size` reads back the clamped values, so they have to be stored first.
    SetSafeArea({Vec2(0), Size()});
}

void SetSafeArea(Rect area) {
    PerLaunch<Surface>().safeArea = area;
}

}  // namespace Engine::Screen
