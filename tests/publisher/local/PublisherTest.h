#pragma once

#include <gmock/gmock.h>

#include "engine/assets/Scenes.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "engine/host/SettingsStore.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/input/UICamera.h"
#include "publisher/local/LocalPublisher.h"
#include "publisher/local/StandInPanel.h"

namespace Publisher {

/// The local publisher over an empty screen, with a store of one product, "coins".
class PublisherTest : public testing::Test {
protected:
    /// Drops the last launch, if there is one, and keeps its save.
    void Launch(LocalOptions options = {}) {
        publisher.reset();
        const std::filesystem::path root = Engine::Application::RootFolder();
        world.emplace(Engine::Host{.assetFolders = {root / "tests/fixtures/store", root / "assets"},
                                   .services = {.settings = &save}});
        publisher.emplace(std::move(options));
        Engine::Object& screen = Engine::Object::Create("UI");
        screen.AddComponent<Engine::UIRoot>();
        screen.AddComponent<Engine::UICamera>();
    }

    static StandInPanel* Panel() { return Engine::Scenes::FindComponent<StandInPanel>(); }

    /// Taps a button of the open panel, and gives the answer time to arrive.
    void Tap(Engine::Ref<StandInButton> StandInPanel::*button) {
        ASSERT_TRUE(Panel());
        const Engine::Vec2 pixel = Engine::UICamera::ScreenCenterOf((Panel()->*button)->GetObject());
        Engine::Input::QueueTouch(0, Engine::TouchPhase::Began, pixel);
        Engine::Input::QueueTouch(0, Engine::TouchPhase::Ended, pixel);
        world->Run(0.1f);
    }

    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    Engine::LogRecorder log;
    Engine::SettingsStore save;
    std::optional<Engine::World> world;
    std::optional<LocalPublisher> publisher;
};

}  // namespace Publisher
