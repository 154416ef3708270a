/*
 * Sets up a launch, drives its frames and tears it down. `Step` fixes the order within a frame:
 * clocks and input first, then the physics steps that are due, component updates, routines,
 * navigation, animation and tweens, and last the late updates and cameras. Later stages therefore
 * see what earlier ones changed in the same frame.
 */
#include "engine/core/World.h"

#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/camera/CameraDirector.h"
#include "engine/core/ComponentSteps.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/StoredSettings.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/input/UICamera.h"

namespace Engine {

World::World(Host host) {
    // Code that ran outside any launch may have left state behind.
    Detail::EndLaunch();

    RegisterEngineTypes();
    HostServices::Install(host.services);
    Resources::SetFolders(std::move(host.assetFolders));
    // Has to follow `EndLaunch`, which would delete the seeded streams.
    Random::Seed(host.seed);
    Screen::SetSize(host.screenWidth, host.screenHeight);
}

World::~World() {
    // Objects first: their destructors may still use the rest.
    ObjectStore::Instance().Clear();
    Detail::EndLaunch();
}

void World::Step(float seconds) {
    ComponentSteps& components = ComponentSteps::Instance();

    Time::BeginFrame(seconds);
    HostServices::BeginFrame(seconds);
    Input::BeginFrame();
    UICamera::DispatchInput();

    // Runs as often as the scaled clock demands, which may be not at all in a short frame or
    // several times after a long one.
    while (Time::NextFixedStep()) {
        components.Run(Step::FixedUpdate);
        Physics::Step();
    }

    components.RunStarts();
    components.Run(Step::Update);

    Routines::Step();

    PerLaunch<Navigation>().Step();
    Animator::StepAll();
    Tween::StepAll();
    components.Run(Step::LateUpdate);
    CameraDirector::StepAll();

    ObjectStore::Instance().DestroyDoomed();
    StoredSettings::Commit();
}

void World::Run(float seconds) {
    // Half a second gives 30 frames; zero or less gives none.
    for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) Step();
}

void World::SetFocus(bool hasFocus) {
    // The list is returned by value, so callbacks that create components do not disturb the loop.
    for (Component* component : ObjectStore::Instance().CreatedComponents()) component->OnFocusChanged(hasFocus);
}

void World::Quit() {
    for (Component* component : ObjectStore::Instance().CreatedComponents()) component->OnQuit();
    // After the callbacks, so that settings they change come before the commit.
    StoredSettings::Commit();
}

}  // namespace Engine
