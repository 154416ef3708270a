#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/input/UICamera.h"
#include "support/TempAssets.h"

namespace Engine {

/// A screen of 800 x 1792 pixels, so that a pixel is a UI unit, with a UI that the test writes.
class WidgetFixture : public testing::Test {
protected:
    ~WidgetFixture() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    void Build(std::string_view children) {
        assets.Write("Scene", fmt::format(R"({{"UIRoot": {{}}, "UICamera": {{}}, "children": {{{}}}}})", children));
        root = Scenes::Load("Scene");
        world.Step();
    }

    Object& Named(std::string_view name) const { return *root->FindDescendant(name); }

    template <class T = UIWidget>
    T& Get(std::string_view name) const {
        return *Named(name).GetComponent<T>();
    }

    /// `point` is in UI units from the centre.
    void Touch(TouchPhase phase, Vec2 point, int id = 0) {
        Input::QueueTouch(id, phase, point + Vec2(400, 896));
        world.Step();
    }

    void Tap(Vec2 point) {
        Touch(TouchPhase::Began, point);
        Touch(TouchPhase::Ended, point);
    }

    LogRecorder log;
    TempAssets assets;
    World world{{.assetFolders = {assets.Folder()}, .screenWidth = 800, .screenHeight = 1792}};
    Ref<Object> root;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

}  // namespace Engine
