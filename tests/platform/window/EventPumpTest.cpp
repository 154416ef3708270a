#include <cstdlib>
#include <thread>

#include "engine/assets/Scenes.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/input/UICamera.h"
#include "engine/ui/input/UITouchArea.h"
#include "platform/window/EventPump.h"
#include "platform/window/Window.h"
#include "support/WorldTest.h"

#include <SDL.h>

namespace Platform {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

class ClickCounter : public Component, public IPointerListener {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }

    DESCRIBE(ClickCounter, Component)
};

/// Moves the display's real pointer, so it runs only on the virtual display that ctest starts for it.
class VirtualDisplayTest : public WorldTest {
protected:
    VirtualDisplayTest() : WorldTest("parade") {}

    void SetUp() override {
        if (!std::getenv("BRACKWATER_VIRTUAL_DISPLAY")) GTEST_SKIP() << "Run it through ctest";
    }

    static void Xdotool(const std::string& arguments) { ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0); }

    bool RunsUntil(EventPump& events, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            events.Pump();
            world.Step();
        }
        return condition();
    }
};

TEST_F(VirtualDisplayTest, ARealClickPressesTheButtonBetweenTheBarsOfAWideWindow) {
    const Window window("Test", std::nullopt);
    EventPump events(window, world);
    events.Pump();
    SDL_Rect desktop;
    SDL_GetDisplayBounds(0, &desktop);
    EXPECT_LT(Screen::Height(), desktop.h);
    EXPECT_LT(Screen::Width(), Screen::Height());

    Object* button = Scenes::Load("Parade/Scene")->FindDescendant("button");
    const ClickCounter& counter = button->AddComponent<ClickCounter>();
    Xdotool("search --sync --name ^Test$ windowmove 0 0 windowsize 1080 640 windowfocus");
    ASSERT_TRUE(RunsUntil(events, [] { return Screen::Size() == Vec2(480, 640); }));

    const Vec2 center = UICamera::ScreenCenterOf(*button);
    Xdotool(fmt::format("mousemove {:.0f} {:.0f} click 3 click 1 key space", center.x + 300, 640 - center.y));
    EXPECT_TRUE(RunsUntil(events, [] { return Input::KeyWentDown("space"); }));
    world.Run(0.1f);
    EXPECT_EQ(counter.clicks, 1);
}

}  // namespace
}  // namespace Platform
