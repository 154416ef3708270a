/*
 * Plays with random touches until the time is up or the game stops running. Each round may first
 * change how the publisher behaves, then makes one complete touch and pauses for up to half a
 * second. A single random stream feeds all the choices, so adding, dropping or moving one draw
 * changes the touches that follow it.
 */
#include "playtest/player/Monkey.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "playtest/driver/Driver.h"
#include "playtest/player/Touchable.h"

namespace Playtest {
namespace {

using namespace Engine;
using Publisher::AdOutcome;
using Publisher::StoreOutcome;

constexpr float AimedShare = 0.85f;
constexpr float TapShare = 0.5f;
constexpr float DragShare = 0.4f;  // the rest are holds
constexpr float PublisherChangeShare = 0.1f;
constexpr float VideoReadyShare = 0.75f;

Vec2 AnyPixel(RandomStream& random) {
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler; as
    // function arguments the two could swap.
    return Vec2(Screen::Size()) * Vec2{random.Value(), random.Value()};
}

/// Round the middle of the screen, where the armies stand.
Vec2 FieldPixel(RandomStream& random) {
    return Vec2(Screen::Size()) * Vec2{random.Range(0.3f, 0.7f), random.Range(0.25f, 0.7f)};
}

Vec2 PixelToTouch(RandomStream& random) {
    // Gathered anew for each touch, since the last one may have changed the screen.
    const std::vector<Vec2> pixels = AllTouchPoints();
    if (pixels.empty() || random.Value() > AimedShare) return AnyPixel(random);
    return pixels[random.Range(0, int(pixels.size()))];
}

void TouchOnce(Driver& driver, RandomStream& random) {
    driver.Press(PixelToTouch(random));
    const float kind = random.Value();
    // A draw of 0.95 is a hold, 0.7 a drag, and 0.3 falls through both branches to a plain tap.
    if (kind > TapShare + DragShare) {
        driver.Wait(random.Range(0.3f, 1.5f));
    } else if (kind > TapShare) {
        const Vec2 end = random.Value() < AimedShare ? FieldPixel(random) : AnyPixel(random);
        driver.Move(end, random.Range(0.05f, 0.4f));
    }
    driver.Release();
}

template <class T>
T AnyOf(RandomStream& random, std::initializer_list<T> choices) {
    return choices.begin()[random.Range(0, int(choices.size()))];
}

// Each setting is drawn independently, so a change may leave some of them as they were.
void UpsetPublisher(Driver& driver, RandomStream& random) {
    using enum StoreOutcome;
    driver.SetVideosAvailable(random.Value() < VideoReadyShare);
    driver.SetAdOutcome(AnyOf(random, {AdOutcome::Pays, AdOutcome::Abandoned, AdOutcome::Ask}));
    driver.SetStoreOutcome(AnyOf(random, {Approves, Declines, Invalid, Holds, Redelivers, Ask}));
}

// Sets fixed values, not those in force before the monkey began.
void RestorePublisher(Driver& driver) {
    driver.SetVideosAvailable(true);
    driver.SetAdOutcome(AdOutcome::Pays);
    driver.SetStoreOutcome(StoreOutcome::Approves);
}

}  // namespace

void RunMonkey(Driver& driver, double seconds, Publishing publishing) {
    driver.RequireRunning();
    RandomStream random(Random::Decoration().Next());
    const bool isUnreliable = publishing == Publishing::Unreliable;
    const double end = Time::UnscaledNow() + seconds;
    // The clock is read only between rounds, so a round begun just before the end is still
    // finished, with the finger lifted.
    while (driver.IsRunning() && Time::UnscaledNow() < end) {
        if (isUnreliable && random.Value() < PublisherChangeShare) UpsetPublisher(driver, random);
        TouchOnce(driver, random);
        driver.Wait(random.Range(0.0f, 0.5f));
    }
    if (isUnreliable) RestorePublisher(driver);
}

}  // namespace Playtest
