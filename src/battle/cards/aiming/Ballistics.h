#pragma once

/// Throws under the gravity of the physics. A target is given by its distance along the ground and its height, both
/// from the thrower.
namespace Brackwater::Ballistics {

struct Flight {
    float speed;
    float angle;  // radians above the horizon
    float time;
};

/// The throw that peaks at `apex`, which must not lie below the target.
Flight CalculatePathWithHeight(float distance, float height, float apex);

/// The throw that leaves at that angle.
Flight CalculatePath(float distance, float height, float angle);

/// One root of a x² + b x + c; `sign` is 1 or -1.
float QuadraticEquation(float a, float b, float c, float sign);

}  // namespace Brackwater::Ballistics
