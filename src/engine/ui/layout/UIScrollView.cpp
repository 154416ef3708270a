/*
 * Slides its object along one axis behind the window, which is the widget of its parent. Drag
 * moves the content at once, while Catch and Wheel set the state that LateUpdate works from: it
 * measures the finger's speed while the content is held, and otherwise lets it coast and ease back
 * into range. The range is worked out anew from window and content at each request. A spring on
 * the same object pulls it toward a target, and Stop ends that too, so that the two do not
 * compete.
 */
#include "engine/ui/layout/UIScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/input/UICamera.h"
#include "engine/ui/layout/UILayout.h"

namespace Engine {
namespace {

// Rates are per second: a value falls to 1/e in the inverse of that time.
constexpr float FrictionRate = 3.5f;
constexpr float BrakeRate = 30;  // beyond an end
constexpr float ReturnRate = 12;
constexpr float SmoothingRate = 30;  // of the finger's speed

constexpr float DragBeyondEnd = 0.4f;  // share of the finger's way
constexpr float WheelStep = 180;       // units a notch
constexpr float RestSpeed = 10;        // units a second
constexpr float FastSpeed = 400;
constexpr float RestDistance = 0.5f;

// The share left after the time. Two steps of 0.01 seconds multiply to the same as one of 0.02, so
// the frame rate hardly matters.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

UIScrollView* UIScrollView::Inside(const UIWidget& window) {
    for (const Object* child : window.GetObject().Children()) {
        auto* scrollView = child->GetComponent<UIScrollView>();
        if (scrollView && scrollView->IsActiveAndEnabled()) return scrollView;
    }
    return nullptr;
}

UIScrollView* UIScrollView::Around(const UIWidget& widget) {
    // Starts at the widget itself, which may be the window.
    for (const UIWidget* window = &widget; window; window = window->ParentWidget()) {
        if (UIScrollView* scrollView = Inside(*window)) return scrollView;
    }
    return nullptr;
}

void UIScrollView::UpdatePosition() {
    GetObject().SetLocalPosition(Restrict(GetObject().LocalPosition()));
}

float UIScrollView::ScrollPosition() const {
    const auto [min, max] = GetRange();
    // 0 shows the low end and 1 the high end: in a range from -300 to 100, an offset of 0 gives
    // 0.25. Content that fits has no way to go and reports its pivot.
    return max > min ? Clamp01((max - Offset()) / (max - min)) : Fractions(contentPivot)[Along()];
}

void UIScrollView::SetScrollPosition(float fraction) {
    Stop();
    const auto [min, max] = GetRange();
    SetOffset(Lerp(max, min, Clamp01(fraction)));
}

Vec3 UIScrollView::Restrict(Vec3 position) const {
    const auto [min, max] = GetRange();
    position[Along()] = std::clamp(position[Along()], min, max);
    return position;
}

bool UIScrollView::Catch() {
    // Read before Stop clears the speed.
    const bool wasFast = std::abs(_velocity) > FastSpeed;
    Stop();
    _isHeld = _isMoving = true;
    return wasFast;
}

void UIScrollView::Drag(Vec2 pixels) {
    const Object& window = *GetObject().Parent();
    // The difference of two converted points leaves only the length of the way, in the window's
    // units.
    float way = (UICamera::ScreenToLocal(window, pixels) - UICamera::ScreenToLocal(window, {}))[Along()];
    // Equal signs mean that the finger pulls further out: 20 units beyond an end, a way of 10
    // counts as 4, but -10 counts in full.
    if (way * Overshoot() > 0) way *= DragBeyondEnd;
    _draggedThisFrame += way;
    SetOffset(Offset() + way);
}

void UIScrollView::Wheel(float notches) {
    // A speed that dies away at this rate still covers about speed / rate, so notches in quick
    // succession add up.
    const float pending = _velocity / FrictionRate;
    Stop();
    Vec3 goal = GetObject().LocalPosition();
    goal[Along()] += pending + (horizontal ? notches : -notches) * WheelStep;
    // The same rule reversed: a goal 180 units away needs a speed of 630.
    _velocity = (Restrict(goal)[Along()] - Offset()) * FrictionRate;
    _isMoving = true;
}

void UIScrollView::OnCreate() {
    // The range depends on where the children lie, so they are arranged first.
    UILayout::RepositionAll(GetObject());
    ResetPosition();
}

void UIScrollView::OnDisable() {
    _isHeld = false;
    _velocity = 0;
}

void UIScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_isMoving || seconds <= 0) return;
    const float dragged = std::exchange(_draggedThisFrame, 0);
    // A touch that moved and was released within one frame still passes on its speed.
    if (_isHeld || dragged != 0) {
        // At 60 frames a second the old speed keeps a weight of 0.61. A finger that rests before
        // letting go thus brings the speed down.
        _velocity = Lerp(dragged / seconds, _velocity, Decay(SmoothingRate, seconds));
    } else {
        Coast(seconds);
    }
}

void UIScrollView::Coast(float seconds) {
    SetOffset(Offset() + _velocity * seconds);
    const float overshoot = Overshoot();
    // Takes back a share of the overshoot: of 50 units, about 9 in a frame of 1/60 second.
    SetOffset(Offset() - overshoot * (1 - Decay(ReturnRate, seconds)));
    _velocity *= Decay(overshoot == 0 ? FrictionRate : BrakeRate, seconds);
    if (std::abs(_velocity) > RestSpeed || std::abs(overshoot) > RestDistance) return;
    _velocity = 0;
    _isMoving = false;
    // Removes the last half unit or less beyond an end.
    UpdatePosition();
}

UIScrollView::Range UIScrollView::GetRange() const {
    const Object* parent = GetObject().Parent();
    const UIWidget* window = parent ? parent->GetComponent<UIWidget>() : nullptr;
    // Without a window the range shrinks to the present offset, so nothing moves.
    if (!window) return {Offset(), Offset()};

    const int axis = Along();
    const Rect content = ContentBounds(GetObject()).value_or(Rect());
    // With a window from -300 to 300, content from -500 to 500 and no padding, the range is -200
    // to 200.
    const float showingHighEnd = window->LocalRect().max[axis] - content.max[axis] - padding;
    const float showingLowEnd = window->LocalRect().min[axis] - content.min[axis] + padding;
    if (showingHighEnd < showingLowEnd) return {showingHighEnd, showingLowEnd};
    // Content that fits gets a single place, chosen by its pivot, which also keeps min from
    // exceeding max in the clamp.
    const float rest = Lerp(showingLowEnd, showingHighEnd, Fractions(contentPivot)[axis]);
    return {rest, rest};
}

void UIScrollView::SetOffset(float offset) {
    Vec3 position = GetObject().LocalPosition();
    position[Along()] = offset;
    GetObject().SetLocalPosition(position);
}

float UIScrollView::Overshoot() const {
    return Offset() - Restrict(GetObject().LocalPosition())[Along()];
}

void UIScrollView::Stop() {
    _velocity = 0;
    if (auto* spring = GetComponent<UISpringPanel>()) spring->Stop();
}

void UISpringPanel::Update() {
    if (!_target) return;
    const auto* scrollView = GetComponent<UIScrollView>();
    // Restricted each frame, since the range may change on the way.
    const Vec3 goal = scrollView ? scrollView->Restrict(*_target) : *_target;
    const Vec3 position = Lerp(goal, GetObject().LocalPosition(), Decay(strength, Time::UnscaledDelta()));
    const bool hasArrived = Distance(position, goal) < RestDistance;
    GetObject().SetLocalPosition(hasArrived ? goal : position);
    if (hasArrived) Stop();
}

}  // namespace Engine
