#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "battle/cards/Card.h"
#include "battle/cards/aiming/PredictionSystem.h"
#include "battle/cards/hand/CardsSystem.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/core/RookEngine.h"
#include "platform/render/GlContext.h"
#include "platform/render/Renderer.h"
#include "platform/window/EventPump.h"
#include "platform/window/Window.h"
#include "playtest/driver/Driver.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Brackwater;
using namespace Engine;
using namespace std::chrono_literals;

/// The whole game in a window, played with the display's real pointer, so it runs only on the virtual display that
/// ctest starts for it. After each frame the window's events go to the game, as in the game's own loop, and now and
/// then the frame is drawn; the clock runs at 1/60 s a frame, whatever the time the frame took.
class MouseGameTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("BRACKWATER_VIRTUAL_DISPLAY")) GTEST_SKIP() << "Run it through ctest";

        _window.emplace("Brackwater", glm::ivec2(414, 896));
        _context.emplace(_window->Native());
        Xdotool("search --sync --name ^Brackwater$ windowmove --sync 0 0");
        driver.host.screenWidth = _window->ScreenSize().x;
        driver.host.screenHeight = _window->ScreenSize().y;
        driver.Launch();
        _renderer.emplace();
        _events.emplace(*_window, driver.GetWorld());
        driver.afterFrame = [this] {
            if (++_frames % FramesPerPicture == 0) {
                _renderer->Draw(_window->Margin());
                _window->Present();
            }
            _events->Pump();
        };
    }

    void TearDown() override {
        driver.afterFrame = {};
        EXPECT_THAT(driver.TakeUnexpectedErrors(), testing::IsEmpty());
    }

    static void Xdotool(const std::string& arguments) { ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0); }

    bool IsVisible(const std::string& target) { return driver.Query(fmt::format("visible({})", target)) == "true"; }

    /// Frames, at a few milliseconds of real time each, until the game has seen what the display was told.
    bool RunsUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            driver.Step();
        }
        return condition();
    }

    /// The game counts its pixels from the bottom left of its screen, the desktop from the top left of the display.
    void MoveMouse(Vec2 pixel) {
        const Vec2 scale = Vec2(_window->Size()) / Vec2(_window->PixelSize());
        const Vec2 point = Vec2(pixel.x + float(_window->Margin()), float(_window->PixelSize().y) - pixel.y) * scale;
        Xdotool(fmt::format("mousemove {:.0f} {:.0f}", point.x, point.y));
    }

    void MoveHeldMouse(Vec2 pixel) {
        MoveMouse(pixel);
        ASSERT_TRUE(RunsUntil([&] {
            return Input::PointerIsHeld() && glm::distance(Input::PointerPosition(), pixel) < 2;
        })) << "the game did not see the pointer at "
            << pixel.x << ", " << pixel.y;
    }

    void Click(const std::string& target) {
        MoveMouse(driver.Locate(target));
        Xdotool("click 1");
        ASSERT_TRUE(RunsUntil([&] { return !IsVisible(target); })) << target << " did not take the click";
    }

    /// Picks the card up, lifts it out of the hand, aims at the player's first unit for a few frames, and lets go.
    void DragCardOntoArmy(int index) {
        const Ref<Card> card = The<CardsSystem>().CurrentCards().at(index);
        const Vec2 start = driver.Locate(fmt::format("CardsSystem.CurrentCards[{}]", index));
        MoveMouse(start);
        Xdotool("mousedown 1");
        ASSERT_TRUE(RunsUntil([] { return Input::PointerIsHeld(); })) << "the game did not see the button go down";
        for (int step = 1; step <= 4 && The<CardsSystem>().SelectedCard() != card; ++step) {
            MoveHeldMouse(start + Vec2(0, Screen::Size().y / 16 * float(step)));
        }
        ASSERT_EQ(The<CardsSystem>().SelectedCard(), card.Get()) << "card " << index << " was not picked up";

        const Ref<Unit> unit = The<UnitsSystem>().PlayerUnits().at(0);
        for (int aim = 0; aim < 4; ++aim) {
            const Vec2 onUnit = Camera::Main()->WorldToScreenPoint(Flat(unit->Position()));
            MoveHeldMouse(onUnit - Vec2(0, PredictionSystem::TouchOffsetInPixels()));
        }
        Xdotool("mouseup 1");
        ASSERT_TRUE(RunsUntil([&] { return !card; })) << "card " << index << " was not played";
    }

    Playtest::Driver driver;

private:
    /// Drawing is slow under the sanitizers, and the game needs none of it.
    static constexpr int FramesPerPicture = 6;

    std::optional<Window> _window;
    std::optional<GlContext> _context;
    std::optional<Renderer> _renderer;
    std::optional<EventPump> _events;
    int _frames = 0;
};

TEST_F(MouseGameTest, TheFirstLevelIsWonWithMouseDrags) {
    ASSERT_TRUE(driver.Until([&] { return IsVisible("LobbyView.btnStart"); }));
    driver.Wait(1);
    Click("LobbyView.btnStart");
    driver.Wait(1.5);
    EXPECT_TRUE(IsVisible("TutorialView.HandPivot"));

    for (int card = 0; card < 5 && The<CardsSystem>().CardsInHand() > 0; ++card) DragCardOntoArmy(0);
    ASSERT_EQ(driver.Query("FightChecker.IsFightStarted"), "true");
    ASSERT_TRUE(driver.Until([&] { return IsVisible("DebriefingView.btnNext"); }, 90)) << "the level was not won";

    driver.Wait(1);
    Click("DebriefingView.btnNext");
    EXPECT_TRUE(driver.Until([&] { return driver.Query("stored.displayLevelIndex") == "2"; }));
    EXPECT_TRUE(driver.Until([&] { return IsVisible("LobbyView.btnStart"); }));
}

}  // namespace
}  // namespace Platform
