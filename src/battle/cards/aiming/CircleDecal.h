#pragma once

#include "engine/render/LineRenderer.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// The ring on the ground that shows how far the aimed card reaches. It draws with the line beside it.
class CircleDecal : public Component {
public:
    float thetaScale = 0.04f;  // the share of a turn between two points
    float radius = 5;

    bool Active() const { return Line().IsEnabled(); }
    void SetActive(bool isActive) { isActive ? Show() : Hide(); }
    void Show() { Line().SetEnabled(true); }
    void Hide();
    void Draw(Vec3 center);

    DESCRIBE(CircleDecal, Component, FIELDS(thetaScale, radius), PROPERTIES(Active))

private:
    LineRenderer& Line() const { return *Ref<LineRenderer>(GetComponent<LineRenderer>()); }
};

}  // namespace Brackwater
