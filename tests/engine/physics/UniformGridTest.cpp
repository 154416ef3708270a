/*
 * Fills a grid with points and checks which indices a search of a small square around a place
 * hands out.
 */
#include "engine/physics/UniformGrid.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

std::vector<uint32_t> Near(const std::vector<glm::vec2>& points, glm::vec2 place) {
    UniformGrid grid(1);
    grid.Build(points);
    std::vector<uint32_t> found;
    grid.ForEachNear(place - 1.f, place + 1.f, [&](uint32_t index) { found.push_back(index); });
    return found;
}

TEST(UniformGrid, GrowsToKeepWideOrLongCrowdsApartAndWrapsBeyondThat) {
    // A grid that repeated every 64 or 128 cells would put the points at 64 and -128 into the same
    // cell as 0 and hand them out too. The last case adds a point that isn't finite, which must
    // neither upset the build nor be found.
    EXPECT_THAT(Near({{-0.5f, 0}, {0.5f, 0}, {64, 0}, {-128, 0}}, {}), ElementsAre(0, 1));
    EXPECT_THAT(Near({{0, -0.5f}, {0, 0.5f}, {0, 64}, {0, -128}}, {}), ElementsAre(0, 1));
    EXPECT_THAT(Near({{10, 10}, {5000, -9000}, {INFINITY, NAN}}, {5000, -9000}), ElementsAre(1));
}

}  // namespace
}  // namespace Engine
