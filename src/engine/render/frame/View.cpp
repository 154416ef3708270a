/*
 * Joins an eye and a projection into one matrix and takes the six planes of the visible space from
 * it once, on construction. Their normals have unit length, so a plane's dot product with a point
 * is a distance in world units. Both Sees tests compare with these planes and may keep something
 * just out of sight.
 */
#include "engine/render/frame/View.h"

#include <algorithm>

namespace Engine {

View::View(const glm::mat4& eye, const glm::mat4& projection)
    : _eye(eye), _viewProjection(projection * glm::inverse(eye)), _zoom(projection[1][1]) {
    // Matrices are stored by columns, hence the transpose. A point is inside while -w <= x <= w,
    // which gives a sum and a difference of rows for each axis.
    const glm::mat4 rows = glm::transpose(_viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis] = rows[3] + rows[axis];
        _planes[axis + 3] = rows[3] - rows[axis];
    }
    for (glm::vec4& plane : _planes) plane /= glm::length(glm::vec3(plane));
}

glm::mat4 View::EyeAt(glm::vec3 position, glm::vec3 forward) {
    forward = glm::normalize(forward);
    // Straight up or down, the cross product would vanish.
    const bool isVertical = std::abs(forward.y) > 0.9999f;
    const glm::vec3 right = isVertical ? glm::vec3(1, 0, 0) : glm::normalize(glm::cross({0, 1, 0}, forward));
    return {{right, 0}, {glm::cross(forward, right), 0}, {forward, 0}, {position, 1}};
}

glm::vec3 View::Unproject(glm::vec3 clip) const {
    const glm::vec4 point = glm::inverse(_viewProjection) * glm::vec4(clip, 1);
    return glm::vec3(point) / point.w;
}

bool View::Sees(const BoundingSphere& sphere) const {
    const glm::vec4 center(sphere.center, 1);
    return std::ranges::all_of(_planes, [&](glm::vec4 plane) { return glm::dot(plane, center) >= -sphere.radius; });
}

bool View::Sees(const glm::mat4& toWorld, glm::vec3 min, glm::vec3 max) const {
    return std::ranges::all_of(_planes, [&](glm::vec4 worldPlane) {
        const glm::vec4 plane = worldPlane * toWorld;
        // The corner furthest along the normal; if even that is behind the plane, the whole box
        // is.
        const glm::vec3 innermost = glm::mix(min, max, glm::greaterThan(glm::vec3(plane), glm::vec3(0)));
        return glm::dot(plane, glm::vec4(innermost, 1)) >= 0;
    });
}

float View::ScreenShare(const BoundingSphere& sphere) const {
    // Radius 1 at 10 ahead with zoom 2 gives 0.2. Near or behind the eye, the radius stands in for
    // the distance.
    return sphere.radius * _zoom / std::max({glm::dot(sphere.center - Position(), Forward()), sphere.radius, 1e-6f});
}

}  // namespace Engine
