/*
 * Creates the debug console under the UI root and decides when it is seen. Each frame the toggle
 * keys are read first, then the touches are turned into swipes, and two fingers moving the same
 * way vertically open or close the console. Error messages in the log open it as well. Without a
 * UI root or a prefab no console is made, and the requests to show it do nothing.
 */
#include "ui/debug/ConsoleHelper.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Input.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/UIPanel.h"
#include "ui/debug/ConsoleCommands.h"

namespace Brackwater {
namespace {

constexpr std::array<std::string_view, 4> ToggleKeys{"'", "`", "~", "\\"};

}  // namespace

void ConsoleHelper::SwipeData::Detect(float minDistance) {
    // Clear keeps both positions and resets just the verdict, so the distance can still be
    // measured after it.
    Clear();
    const Vec2 move = endPosition - startPosition;
    // A move of exactly the minimum is no swipe: (6, 8) is 10 long and fails at a minimum of 10.
    if (glm::length(move) <= minDistance) return;

    // The longer axis decides, and a tie counts as horizontal. The move (3, -12) gives Down, since
    // y grows upwards, and the corner LeftUp, as it heads right and down.
    if (VerticalDistance() > HorizontalDistance()) {
        side = move.y < 0 ? SwipeSide::Down : SwipeSide::Up;
    } else {
        side = move.x < 0 ? SwipeSide::Left : SwipeSide::Right;
    }
    const bool isFromLeft = move.x > 0 && move.y != 0;
    if (move.y < 0) {
        corner = isFromLeft ? SwipeCorner::LeftUp : SwipeCorner::RightUp;
    } else {
        corner = isFromLeft ? SwipeCorner::LeftDown : SwipeCorner::RightDown;
    }
    isSwiped = true;
}

void ConsoleHelper::OnCreate() {
    const auto* root = Scenes::FindComponent<UIRoot>();
    if (!root || !consolePrefab) return;
    _console = &Instantiate(*consolePrefab, &root->GetObject());
    _console->AddCommand<AddMoneyCommand>();
    _console->AddCommand<NextLevelCommand>();
    _console->AddCommand<AbDebugCommand>();
    _console->AddCommand<DetectInternetCommand>();
}

void ConsoleHelper::ShowConsole(bool isVisible) {
    if (_console) _console->SetVisible(isVisible);
}

void ConsoleHelper::LogHandler(const LogMessage& message) {
    if (message.type == LogType::Error) ShowConsole(true);
}

void ConsoleHelper::Update() {
    // Several toggle keys going down in one frame still toggle once.
    if (std::ranges::any_of(ToggleKeys, Input::KeyWentDown)) ShowConsole(!IsVisible());
    TrackSwipes();
    const SwipeSide side = TwoFingerSwipe();
    if (side == SwipeSide::Up || side == SwipeSide::Down) ShowConsole(side == SwipeSide::Down);
}

void ConsoleHelper::TrackSwipes() {
    // A verdict lasts for one frame. The start positions survive, so a moving finger is measured
    // from where it first touched.
    for (SwipeData& swipe : _swipes) swipe.Clear();
    const auto touches = Input::Touches();
    for (size_t i = 0; i < std::min(touches.size(), _swipes.size()); ++i) {
        const Touch& touch = touches[i];
        if (touch.phase == TouchPhase::Began) {
            _swipes[i] = {touch.position, touch.position};
        } else if (touch.phase == TouchPhase::Ended ||
                   (touch.phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease)) {
            _swipes[i].endPosition = touch.position;
            _swipes[i].Detect(_minDistanceForSwipe);
        }
    }
}

SwipeSide ConsoleHelper::TwoFingerSwipe() const {
    const SwipeData* first = nullptr;
    for (const SwipeData& swipe : _swipes) {
        if (!swipe.isSwiped) continue;
        // The second swipe found settles the answer, and later ones are not looked at: Down and
        // Down give Down, Down and Left give None.
        if (first) return first->side == swipe.side ? swipe.side : SwipeSide::None;
        first = &swipe;
    }
    return SwipeSide::None;
}

}  // namespace Brackwater
