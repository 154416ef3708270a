#include "ui/kit/screen/UISpace.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPanel.h"

namespace Brackwater {

Vec2 UISize() {
    const UIRoot* root = UIRoot::Main();
    if (!root) return {};
    const double height = root->ActiveHeight();
    return {std::ceil(height * Screen::Width() / Screen::Height()), std::ceil(height)};
}

Vec3 ConvertToUICoordinates(Vec3 worldPosition) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    return {(Vec2(camera->WorldToViewportPoint(worldPosition)) - 0.5f) * UISize(), 0};
}

Vec3 UIPositionOf(const Object& object) {
    const UIRoot* root = UIRoot::Main();
    return root ? Vec3(Vec2(root->GetObject().ToLocal(object.Position())), 0) : Vec3();
}

}  // namespace Brackwater
