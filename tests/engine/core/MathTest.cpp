/*
 * Checks rotations, curves and integer random ranges against values worked out by hand, with small
 * tolerances where rounding plays a part.
 */
#include "engine/core/Math.h"

#include <gmock/gmock.h>

#include "engine/assets/Json.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"

namespace Engine {
namespace {

TEST(Math, RotationsAreLeftHanded) {
    EXPECT_LT(Distance(Euler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(Distance(Euler({90, 0, 0}) * Axis::Forward, -Axis::Up), 1e-5f);
    EXPECT_LT(Distance(ToEuler(Euler({20, -130, 45})), {20, -130, 45}), 1e-3f);
    // Straight back is the awkward case for FromToRotation: opposite directions have no single
    // axis to turn about.
    for (const Vec3& direction : {Axis::Up, -Axis::Forward, Normalized({1, 2, 3})}) {
        EXPECT_LT(Distance(LookRotation(direction) * Axis::Forward, direction), 1e-5f);
        EXPECT_LT(Distance(FromToRotation(Axis::Forward, direction) * Axis::Forward, direction), 1e-5f);
    }
}

TEST(Math, ACurvePassesThroughItsKeysWithoutOvershooting) {
    const Curve curve = *Curve::FromJson(*Json::Parse("[[0, 0], [0.1, 1], [0.9, 1.1], [1, 0]]"));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    // Past the last key the curve holds that key's value.
    EXPECT_EQ(curve.Evaluate(2), 0);
    for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(float(i) / 100), 1.1001f);
    // Two plain numbers run from time 0 to time 1: 2 + 0.25 * (4 - 2) = 2.5.
    EXPECT_FLOAT_EQ(Curve::FromJson(*Json::Parse("[2, 4]"))->Evaluate(0.25f), 2.5f);
    // Two keys at the same time are refused.
    EXPECT_FALSE(Curve::FromJson(*Json::Parse("[[1, 0], [1, 1]]")));
}

TEST(Math, AnIntegerRangeExcludesItsUpperBound) {
    RandomStream stream(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(stream.Range(-1, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range yields its lower bound.
    EXPECT_EQ(stream.Range(5, 5), 5);
}

}  // namespace
}  // namespace Engine
