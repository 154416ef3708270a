/*
 * Draws the ring as points of the line, flat at half the line's width above zero, whatever the
 * height of the center.
 */
#include "battle/cards/aiming/CircleDecal.h"

namespace Brackwater {

void CircleDecal::Hide() {
    Line().SetEnabled(false);
    Line().points.clear();
}

void CircleDecal::Draw(Vec3 center) {
    constexpr float FinestStep = 0.001f;
    // Keeps a `thetaScale` of zero out of the division below, and the ring to about a thousand
    // points.
    const float step = std::max(thetaScale, FinestStep);

    LineRenderer& line = Line();
    line.points.clear();
    // A step of 0.04 gives 26 points: the 25th completes the turn and the 26th lies on the first,
    // which closes the ring.
    for (int i = 1, count = int(1 / step + 1); i <= count; ++i) {
        const float angle = float(i) * step * 2 * Pi;
        line.points.emplace_back(center.x + radius * std::cos(angle), line.startWidth / 2,
                                 center.z + radius * std::sin(angle));
    }
}

}  // namespace Brackwater
