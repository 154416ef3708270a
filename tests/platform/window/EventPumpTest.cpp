/*
 * Checks how EventPump turns SDL events into the engine's focus, key, touch and quit state.
 * EventPumpTest pushes made-up events at an offscreen window, and its Frame pumps them before
 * stepping the world. VirtualDisplayTest instead has xdotool move the real pointer of an X
 * display, and keeps pumping and stepping until the effect arrives.
 */
#include <cstdlib>
#include <thread>

#include "engine/assets/Scenes.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/host/Application.h"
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

// Keeps the changes in order, so a repeated report of the same state would show as an extra entry.
class FocusWitness : public Component {
public:
    std::vector<bool> changes;
    void OnFocusChanged(bool hasFocus) override { changes.push_back(hasFocus); }

    DESCRIBE(FocusWitness, Component)
};

/// Feeds the pump with made-up events, on a window that nobody sees.
class EventPumpTest : public WorldTest {
protected:
    EventPumpTest() : WorldTest("parade") {}
    ~EventPumpTest() override {
        _driver ? setenv("SDL_VIDEODRIVER", _driver->c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
    }

    void Push(SDL_Event event) {
        // SDL_Event is a union, and window, key and button events hold windowID at the same place,
        // so this one write addresses all three to the test's window.
        event.window.windowID = SDL_GetWindowID(&window.Native());
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on failure.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void PushWindow(SDL_WindowEventID id) { Push({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(id)}}); }
    void PushKey(SDL_Keycode key, bool isRepeat) {
        Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = isRepeat, .keysym = {.sym = key}}});
    }
    void PushButton(Uint8 button, Uint32 type, int x, int y) {
        Push({.button = {.type = type, .button = button, .state = Uint8(type == SDL_MOUSEBUTTONDOWN), .x = x, .y = y}});
    }

    /// Hands what was pushed to the engine, and lets the frame that shows it begin.
    void Frame() {
        events.Pump();
        world.Step();
    }

private:
    // Members are built in order of declaration, so this must stay above window: SDL picks its
    // video driver from the variable when video starts. The old value is kept for the destructor,
    // with nullopt for a variable that was not set.
    std::optional<std::string> _driver = [] {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        std::optional<std::string> before = driver ? std::optional<std::string>(driver) : std::nullopt;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return before;
    }();

protected:
    const Window window{"Test", glm::ivec2(300, 600)};
    EventPump events{window, world};
};

TEST_F(EventPumpTest, FocusChangesKeysTheMouseAndQuittingReachTheGame) {
    const FocusWitness& witness = Object::Create("witness").AddComponent<FocusWitness>();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushKey(SDLK_a, true);
    PushButton(SDL_BUTTON_RIGHT, SDL_MOUSEBUTTONDOWN, 10, 10);
    Frame();
    // Two losses and one gain were pushed; the second loss changes nothing and is not passed on.
    EXPECT_THAT(witness.changes, testing::ElementsAre(false, true));
    EXPECT_FALSE(Input::KeyWentDown("a")) << "a held key repeats, but commands must not";
    EXPECT_TRUE(Input::Touches().empty());

    PushKey(SDLK_a, false);
    PushButton(SDL_BUTTON_LEFT, SDL_MOUSEBUTTONDOWN, 30, 100);
    Frame();
    EXPECT_TRUE(Input::KeyWentDown("a"));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].id, 0);
    // SDL counts from the top left and the engine from the bottom left, at pixel centres. In the
    // 600 pixel high window, (30, 100) becomes x = 30 + 0.5 and y = 600 - 100 - 0.5 = 499.5.
    EXPECT_LT(glm::distance(Input::Touches()[0].position, Vec2(30.5f, 499.5f)), 1e-3f) << "pixels from the bottom left";

    PushButton(SDL_BUTTON_LEFT, SDL_MOUSEBUTTONUP, 30, 100);
    Push({.quit = {.type = SDL_QUIT}});
    // Pushing merely queues the event; the request appears once Frame has pumped it.
    EXPECT_FALSE(Application::IsQuitRequested());
    Frame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // A released touch stays in the list for the frame of its release, marked as over, so that the
    // game can react to it.
    EXPECT_TRUE(Input::Touches()[0].IsOver());
    EXPECT_TRUE(Application::IsQuitRequested());
}

/// Moves the display's real pointer, so it runs only on the virtual display that ctest starts for it.
class VirtualDisplayTest : public WorldTest {
protected:
    VirtualDisplayTest() : WorldTest("parade") {}

    void SetUp() override {
        if (!std::getenv("BRACKWATER_VIRTUAL_DISPLAY")) GTEST_SKIP() << "Run it through ctest";
    }

    static void Xdotool(const std::string& arguments) { ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0); }

    // The real sleep gives the display time to deliver its events. The condition is tested once
    // more at the end, so a success in the last step before the deadline still counts.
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
    // Without a size, the window must fit on the desktop and stand upright.
    EXPECT_LT(Screen::Width(), Screen::Height());

    Object* button = Scenes::Load("Parade/Scene")->FindDescendant("button");
    const ClickCounter& counter = button->AddComponent<ClickCounter>();
    Xdotool("search --sync --name ^Test$ windowmove 0 0 windowsize 1080 640 windowfocus");
    // The 1080 x 640 window is wider than the game allows, so the game gets 480 x 640 and the
    // other 600 pixels become bars, 300 on each side.
    ASSERT_TRUE(RunsUntil(events, [] { return Screen::Size() == Vec2(480, 640); }));

    const Vec2 center = UICamera::ScreenCenterOf(*button);
    // Adds the left bar of 300 pixels and flips y, since the desktop counts from the top. The
    // space key comes last, so once the game sees it, both clicks before it have arrived too.
    Xdotool(fmt::format("mousemove {:.0f} {:.0f} click 3 click 1 key space", center.x + 300, 640 - center.y));
    EXPECT_TRUE(RunsUntil(events, [] { return Input::KeyWentDown("space"); }));
    world.Run(0.1f);
    // Click 3 is the right button and must not count, which leaves the one left click.
    EXPECT_EQ(counter.clicks, 1);
}

}  // namespace
}  // namespace Platform
