/*
 * Runs a whole parade scene twice from scratch and demands bit-for-bit equal positions, so a
 * result that depends on leftovers of an earlier world fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "engine/navigation/NavAgent.h"

namespace Engine {
namespace {

std::vector<Vec3> March(float seconds) {
    const std::filesystem::path root = Application::RootFolder();
    // The world is local, so it ends with this call and the next march starts in a new one; the
    // positions are copied out before that.
    World world{{.assetFolders = {root / "tests/fixtures/parade", root / "assets"}}};
    Scenes::Load("Parade/Scene");
    world.Run(seconds);

    std::vector<Vec3> positions;
    for (const NavAgent* soldier : NavAgent::Members()) positions.push_back(soldier->Position());
    return positions;
}

TEST(ParadeTest, TwoHundredSoldiersPassTheWallTheSameWayEveryTime) {
    const LogRecorder log;
    const std::vector<Vec3> positions = March(20);
    ASSERT_EQ(positions.size(), 200u);
    for (const Vec3& position : positions) EXPECT_GT(position.z, 1);
    EXPECT_EQ(March(20), positions);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
