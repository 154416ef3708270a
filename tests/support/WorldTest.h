#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"

namespace Engine {

/// A test in a world of the game's assets, with a folder of tests/fixtures laid over them. A logged error fails it.
class WorldTest : public testing::Test {
protected:
    explicit WorldTest(std::string_view fixture)
        : world({.assetFolders = {Root() / "tests/fixtures" / fixture, Root() / "assets"}}) {}

    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    LogRecorder log;
    World world;

private:
    static std::filesystem::path Root() { return Application::RootFolder(); }
};

}  // namespace Engine
