#pragma once

#include <array>

#include "engine/console/DebugConsole.h"
#include "framework/Namespaces.h"

namespace Brackwater {

enum class SwipeSide { None, Up, Down, Left, Right };

/// The corner that a swipe comes from.
enum class SwipeCorner { None, LeftUp, RightUp, RightDown, LeftDown };

/// Gives the game its debug console, and opens and closes that by keys, by two-finger swipes and on errors.
class ConsoleHelper : public Component {
public:
    /// The way of one touch, in pixels.
    struct SwipeData {
        Vec2 startPosition;
        Vec2 endPosition;
        SwipeSide side = SwipeSide::None;
        SwipeCorner corner = SwipeCorner::None;
        bool isSwiped = false;

        float VerticalDistance() const { return std::abs(endPosition.y - startPosition.y); }
        float HorizontalDistance() const { return std::abs(endPosition.x - startPosition.x); }
        void Clear() { *this = {startPosition, endPosition}; }
        void Detect(float minDistance);
    };

    Ref<DebugConsole> consolePrefab;
    bool detectSwipeOnlyAfterRelease = false;

    bool IsVisible() const { return _console && _console->IsVisible(); }
    void ShowConsole(bool isVisible);

    void OnCreate() override;
    void OnEnable() override { Log::OnMessage().Add(this, &ConsoleHelper::LogHandler); }
    void OnDisable() override { Log::OnMessage().Remove(this); }
    void Update() override;

    DESCRIBE(ConsoleHelper, Component, FIELDS(consolePrefab, detectSwipeOnlyAfterRelease, _minDistanceForSwipe),
             PROPERTIES(IsVisible))

private:
    void LogHandler(const LogMessage& message);
    void TrackSwipes();
    SwipeSide TwoFingerSwipe() const;

    float _minDistanceForSwipe = 10;    // pixels
    std::array<SwipeData, 20> _swipes;  // by the touch's place in the list of touches
    Ref<DebugConsole> _console;
};

}  // namespace Brackwater
