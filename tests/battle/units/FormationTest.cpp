/*
 * Checks the geometry of formations and polygons by plain calculation, without launching the game.
 * CellsOf regenerates a temporary formation for a count and a spacing, and its cells are compared
 * with positions worked out by hand.
 */
#include <gmock/gmock.h>

#include "battle/units/formations/SquadFormation.h"

namespace Brackwater {
namespace {

MATCHER(IsNear, "") {
    return Distance(std::get<0>(arg), std::get<1>(arg)) < 1e-4f;
}

// Returns the cells by value, since the formation passed in is usually a temporary that is gone
// after the call.
std::vector<Vec3> CellsOf(SquadFormation&& formation, int count, float spacing = 1) {
    formation.Regenerate(count, spacing);
    return formation.Cells();
}

// The order of the corners matters: Diamond[1] lies a quarter of the way round.
const std::vector<Vec3> Diamond{{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};

TEST(FormationTest, OutlinesStartAtTheOriginAndSpreadBehindIt) {
    // Four cells at spacing 1 make a circumference of 4, so the radius is 4 / 2π.
    constexpr float R = 0.63662f;
    const std::vector<Vec3> circle{{0, 0, 0}, {-R, 0, -R}, {0, 0, -2 * R}, {R, 0, -R}};
    const std::vector<Vec3> square{{0, 0, 0},  {1, 0, 0},   {1, 0, -1},  {1, 0, -2},
                                   {0, 0, -2}, {-1, 0, -2}, {-1, 0, -1}, {-1, 0, 0}};
    const std::vector<Vec3> triangle{{0, 0, 0}, {0.5f, 0, -0.866025f}, {-0.5f, 0, -0.866025f}};

    EXPECT_THAT(CellsOf(CircleFormation(), 4), testing::Pointwise(IsNear(), circle));
    EXPECT_THAT(CellsOf(RectangleFormation(), 8), testing::Pointwise(IsNear(), square));
    EXPECT_THAT(CellsOf(TriangleFormation(), 3), testing::Pointwise(IsNear(), triangle));

    EXPECT_TRUE(CellsOf(CircleFormation(), 0).empty());
    EXPECT_TRUE(CellsOf(RectangleFormation(), 0).empty());
    EXPECT_TRUE(CellsOf(TriangleFormation(), 0).empty());
}

TEST(FormationTest, ACustomOneGrowsByWholePerimeters) {
    EXPECT_EQ(CellsOf(CustomFormation(Diamond), 1).size(), 1u);
    // One centre and one whole ring of 4, although only 2 were asked for; 6 then needs a second
    // ring of 8, which makes 13.
    EXPECT_EQ(CellsOf(CustomFormation(Diamond), 2).size(), 5u);

    const std::vector<Vec3> twoStages = CellsOf(CustomFormation(Diamond), 6);
    ASSERT_EQ(twoStages.size(), 13u);
    EXPECT_EQ(twoStages[5], Vec3(1, 0, -1));  // an edge's midpoint comes before its corner
    EXPECT_EQ(twoStages[6], Vec3(2, 0, 0));
}

TEST(FormationTest, ACustomOneThatCannotGrowStops) {
    // Neither an empty outline nor a spacing of 0 can add cells, so growth must end at the centre
    // instead of looping towards 9.
    EXPECT_EQ(CellsOf(CustomFormation({}), 9).size(), 1u);
    EXPECT_EQ(CellsOf(CustomFormation(Diamond), 9, 0).size(), 1u);
}

TEST(FormationTest, APolygonWrapsAroundAndNeedsThreeCorners) {
    const Polygon polygon(Diamond);
    // Whole turns drop out, so 1.25 and -0.75 both mean 0.25, the second of four corners.
    for (const float fraction : {0.25f, 1.25f, -0.75f}) EXPECT_LT(Distance(polygon.Lerp(fraction), Diamond[1]), 1e-5f);
    EXPECT_THROW(Polygon(std::span(Diamond).first(2)), std::invalid_argument);
}

}  // namespace
}  // namespace Brackwater
