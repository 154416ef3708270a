/*
 * Turns touches, the hover position and the wheel into messages for the objects under them. The
 * hit test walks the placed screen widgets from the front and picks the first that can take the
 * pixel. A touch that begins on one gets a press record, which keeps its target until the touch is
 * over, wherever the finger goes; movement reaches both that target and the scroll view around it.
 * DispatchInput stores each touch as the current one before it sends that touch's messages, so
 * that listeners can ask for it.
 */
#include "engine/ui/input/UICamera.h"

#include "engine/core/PerLaunch.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/draw/Placement.h"
#include "engine/ui/input/UITouchArea.h"
#include "engine/ui/layout/UIScrollView.h"

namespace Engine {
namespace {

// How far a touch moves before it scrolls, and before it no longer clicks, in screen heights.
constexpr float ScrollSlop = 0.008f;
constexpr float ClickSlop = 0.025f;

struct CameraState {
    Ref<UICamera> main;
    Touch touch;
};

const UITouchArea* TouchAreaOf(const Object* object) {
    const auto* area = object ? object->GetComponent<UITouchArea>() : nullptr;
    return area && area->IsActiveAndEnabled() ? area : nullptr;
}

// Tests in the widget's own space, so that turned and scaled widgets are hit where they show.
// Padding widens the rectangle in the widget's units, but never past the clip.
bool Takes(const Placement& place, Vec2 pixel) {
    const UITouchArea* area = TouchAreaOf(&place.widget->GetObject());
    if (!area && !UIScrollView::Inside(*place.widget)) return false;
    // A widget scaled to nothing has a determinant of 0 and no inverse to bring the pixel back
    // with.
    if (!place.clip.Contains(pixel) || glm::determinant(place.toScreen.linear) == 0) return false;

    const Rect rect = place.widget->LocalRect();
    const Vec2 padding = area ? area->padding : Vec2();
    const Vec2 point = glm::inverse(place.toScreen.linear) * (pixel - place.toScreen.offset);
    return Rect{rect.min - padding, rect.max + padding}.Contains(point);
}

Object* ObjectAt(Vec2 pixel) {
    const UIWidget* widget = UICamera::WidgetAt(pixel);
    return widget ? &widget->GetObject() : nullptr;
}

template <class... Args>
void Send(const Object* target, void (IPointerListener::*message)(Args...), Args... args) {
    if (!target) return;
    // Listeners run on a copy of the list, since one that adds or removes a component would upset
    // a loop over the live list.
    const std::vector components(target->Components().begin(), target->Components().end());
    for (Component* component : components) {
        auto* listener = dynamic_cast<IPointerListener*>(component);
        if (listener && component->IsActiveAndEnabled()) (listener->*message)(args...);
    }
}

}  // namespace

UICamera* UICamera::Main() {
    return PerLaunch<CameraState>().main;
}

const UIWidget* UICamera::WidgetAt(Vec2 pixel) {
    const std::vector<Placement> placed = PlaceScreenWidgets();
    // Later placements are drawn in front, so the search runs backwards.
    const auto hit =
        std::find_if(placed.rbegin(), placed.rend(), [&](const auto& place) { return Takes(place, pixel); });
    return hit != placed.rend() ? hit->widget : nullptr;
}

bool UICamera::IsCovered(const UIWidget& widget) {
    const std::vector<Placement> placed = PlaceScreenWidgets();
    const auto own = std::ranges::find(placed, &widget, &Placement::widget);
    if (own == placed.end()) return false;
    const Vec2 middle = ScreenCenterOf(widget.GetObject());
    // Only what comes after the widget in drawing order can hide it.
    return std::any_of(std::next(own), placed.end(), [&](const Placement& place) {
        return !place.widget->GetObject().IsWithin(widget.GetObject()) && Takes(place, middle);
    });
}

Vec3 UICamera::ScreenToWorldPoint(Vec2 pixel) {
    // Both axes are divided by the height, so the screen spans -1 to 1 upward. At 1920 by 1080 the
    // top right pixel corner becomes (1.78, 1).
    return {(2.0f * pixel - Screen::Size()) / Screen::Size().y, 0};
}

Vec2 UICamera::WorldToScreenPoint(Vec3 point) {
    return (Vec2(point) * Screen::Size().y + Screen::Size()) / 2.0f;
}

Vec2 UICamera::ScreenCenterOf(const Object& object) {
    const auto* widget = object.GetComponent<UIWidget>();
    return WorldToScreenPoint(object.ToWorld({widget ? widget->LocalRect().Center() : Vec2(), 0}));
}

const Touch& UICamera::CurrentTouch() {
    return PerLaunch<CameraState>().touch;
}

void UICamera::OnEnable() {
    PerLaunch<CameraState>().main = this;
}

void UICamera::OnDisable() {
    // If another camera has taken over since, it stays the main one.
    if (Main() == this) PerLaunch<CameraState>().main = nullptr;
}

void UICamera::DispatchInput() {
    UICamera* camera = Main();
    if (!camera) return;
    camera->Hover();
    camera->TurnWheel();

    auto& presses = camera->_presses;
    for (const Touch& touch : Input::Touches()) {
        PerLaunch<CameraState>().touch = touch;
        const auto press = std::ranges::find(presses, touch.id, &Press::touchId);
        if (press == presses.end()) {
            // A touch that began on nothing stays ignored, even if it slides onto a widget later.
            if (touch.phase == TouchPhase::Began) camera->Begin(touch);
            continue;
        }
        // Moving comes before ending, so that the last stretch of the way still counts against a
        // click.
        if (touch.delta != Vec2()) camera->Move(*press, touch);
        if (touch.IsOver()) {
            camera->End(*press, touch);
            presses.erase(press);
        }
    }
}

void UICamera::Begin(const Touch& touch) {
    const UIWidget* widget = WidgetAt(touch.position);
    if (!widget) return;
    // The scroll view is the nearest one around the widget and may be null.
    Press press{touch.id, touch.position, &widget->GetObject(), UIScrollView::Around(*widget)};
    // A touch that catches a list in flight only stops it.
    if (press.scrollView) press.mayClick = !press.scrollView->Catch();
    _presses.push_back(press);
    Send(press.target, &IPointerListener::OnPress, true);
}

void UICamera::Move(Press& press, const Touch& touch) {
    // Measured in screen heights: at 1080 pixels, scrolling starts beyond 8.64 pixels and a click
    // is lost beyond 27.
    const float travel = glm::distance(touch.position, press.start) / Screen::Size().y;
    if (press.scrollView && press.isScrolling) {
        press.scrollView->Drag(touch.delta);
    } else if (press.scrollView && travel > ScrollSlop) {
        press.isScrolling = true;
        // The first drag hands over the whole way since the press, so that the content catches up
        // with the finger; later ones add only the step of the frame.
        press.scrollView->Drag(touch.position - press.start);
    }
    // This is not undone when the finger returns to where it began.
    if (press.isScrolling || travel > ClickSlop) press.mayClick = false;
    Send(press.target, &IPointerListener::OnDrag, touch.delta);
}

void UICamera::End(Press press, const Touch& touch) {
    if (press.scrollView) press.scrollView->Release();
    Send(press.target, &IPointerListener::OnPress, false);
    // A cancelled touch ends the press without a click. The touch area is looked up again, because
    // it may have been switched off during the press, and a target that only has scroll content
    // has none.
    if (touch.phase == TouchPhase::Ended && press.mayClick && TouchAreaOf(press.target)) {
        Send(press.target, &IPointerListener::OnClick);
    }
}

void UICamera::Hover() {
    const std::optional<Vec2> position = Input::HoverPosition();
    // The hit test is skipped while the pointer rests, so a change under it is noticed at its next
    // move.
    if (std::exchange(_hoverPosition, position) == position) return;
    Object* over = position ? ObjectAt(*position) : nullptr;
    if (over == _hovered) return;
    // The new object is stored before any message goes out, and the old one hears that it was left
    // before the new one hears that it was entered.
    Send(std::exchange(_hovered, over), &IPointerListener::OnHover, false);
    Send(over, &IPointerListener::OnHover, true);
}

void UICamera::TurnWheel() {
    // Relies on Hover having stored this frame's position first.
    if (Input::Scroll() == 0 || !_hoverPosition) return;
    const UIWidget* widget = WidgetAt(*_hoverPosition);
    if (UIScrollView* scrollView = widget ? UIScrollView::Around(*widget) : nullptr) scrollView->Wheel(Input::Scroll());
}

}  // namespace Engine
