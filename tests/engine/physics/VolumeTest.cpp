/*
 * Checks overlaps and rays for spheres, capsules and boxes, all expressed as one Volume: a box of
 * halfSize along its axes, rounded by radius. No half size gives a sphere, one gives a capsule,
 * and no radius gives a sharp box.
 */
#include "engine/physics/Volume.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

glm::mat3 Turned(float degrees, glm::vec3 axis) {
    return glm::mat3_cast(glm::angleAxis(glm::radians(degrees), axis));
}

const Volume Ball = Volume::Sphere({}, 1);
const Volume Post{.halfSize = {0, 2, 0}, .radius = 0.5f};
const Volume Log{.axes = Turned(90, {0, 0, 1}), .halfSize = {0, 2, 0}, .radius = 0.5f};
const Volume Cube{.halfSize = {1, 1, 1}};
const Volume Diamond{.axes = Turned(45, {0, 1, 0}), .halfSize = {1, 1, 1}};

TEST(VolumeTest, VolumesOverlapUpToWhereTheyTouch) {
    struct Case {
        const char* name;
        Volume fixed, moved;
        glm::vec3 touchingAt;
    };
    // The last column is the centre at which the moved shape just touches the fixed one. For the
    // capsule's side, 0.9 and 1.2 give a distance of 1.5, the sum of the radii 0.5 and 1. For the
    // boxes, 1.7071 twice gives 2.4142, a half side of 1 plus a half diagonal of 1.4142.
    const Case cases[] = {
        {"spheres", Ball, Ball, {1.2f, 1.6f, 0}},        {"capsule's side", Post, Ball, {0.9f, 1.5f, 1.2f}},
        {"capsule's end", Post, Ball, {0.9f, 3.2f, 0}},  {"crossed capsules", Post, Log, {1, 1, 1}},
        {"box's edge", Cube, Ball, {1.6f, 1.8f, 0}},     {"turned box's face", Diamond, Post, {1.0607f, 0, 1.0607f}},
        {"boxes", Diamond, Cube, {1.7071f, 0, 1.7071f}},
    };
    for (const Case& test : cases) {
        // Pulling the centre 2% inwards must make the shapes overlap and pushing it 2% outwards
        // must part them, whichever of the two is asked.
        for (const float share : {0.98f, 1.02f}) {
            Volume moved = test.moved;
            moved.center = test.touchingAt * share;
            EXPECT_EQ(test.fixed.Overlaps(moved), share < 1) << test.name;
            EXPECT_EQ(moved.Overlaps(test.fixed), share < 1) << test.name;
        }
    }
}

TEST(VolumeTest, RaysMeetTheSurfaceFromOutsideOnly) {
    // The ray starts 10 to the west, so the distance is 10 less the shape's reach along x: the
    // lying capsule reaches 2 + 0.5, which gives 7.5.
    const std::pair<Volume, float> cases[] = {{Ball, 9}, {Post, 9.5f}, {Log, 7.5f}, {Cube, 9}, {Diamond, 8.5858f}};
    const glm::vec3 east(1, 0, 0);
    for (const auto& [volume, distance] : cases) {
        EXPECT_NEAR(volume.Raycast({-10, 0, 0}, east, 100).value_or(-1), distance, 1e-3f);
        EXPECT_FALSE(volume.Raycast({-10, 0, 0}, east, distance - 0.1f));
        EXPECT_FALSE(volume.Raycast({-10, 0, 0}, -east, 100));
        EXPECT_FALSE(volume.Raycast({-10, 0, 2}, east, 100));
        // A ray that starts inside a volume reports no hit.
        EXPECT_FALSE(volume.Raycast({}, east, 100));
    }
}

}  // namespace
}  // namespace Engine
