/*
 * Gives the rest of the game one object through which to set up and read the joystick, while the
 * view does the work. The setters return the controller and can be chained; the readings are
 * fetched from the view at each call. Nearly all members use the view without a check, so they may
 * be called only after AddedToEngine has created it.
 */
#pragma once

#include "game/scenarios/Menu.h"
#include "ui/joystick/TouchStickView.h"

namespace Engine {
class UIRoot;
}

namespace Brackwater {

/// An on-screen joystick. Start-up does not create it. Unlike other screens its view moves about and is never off.
class TouchStickController : public ISystem, public IController {
public:
    void AddedToEngine() override;
    void RemovedFromEngine() override;

    void Show() override { _view->Show(); }
    void Hide() override { _view->Hide(); }

    TouchStickController& Reset() { return Configure(&TouchStickView::Reset); }
    TouchStickController& SetEnable(bool isEnabled) { return Configure(&TouchStickView::SetEnable, isEnabled); }
    TouchStickController& SetVisible(bool isVisible) { return Configure(&TouchStickView::SetVisible, isVisible); }
    TouchStickController& SetStickOffset(float offset) { return Configure(&TouchStickView::SetStickOffset, offset); }
    TouchStickController& OnTouch(Action callback) { return Configure(&TouchStickView::OnTouch, callback); }
    TouchStickController& OnRelease(Action callback) { return Configure(&TouchStickView::OnRelease, callback); }

    float StickOffset() const { return _view->StickOffset(); }
    Vec2 Direction() const { return _view->Direction(); }
    float Angle() const { return _view->Angle(); }
    // The knob's distance as a share of its travel: 50 of a radius of 100 gives 0.5.
    float Force() const { return _view->Distance(); }
    bool IsTouched() const { return _view->IsTouched(); }

    DESCRIBE(TouchStickController, ISystem, INJECT(_uiRoot), PROPERTIES(Direction, Angle, Force, IsTouched))

private:
    // Calls the given method on the view and drops its result. Some of the view's methods return
    // the view itself, but the chain goes on with the controller.
    template <class Method, class... Args>
    TouchStickController& Configure(Method method, Args... args) {
        std::invoke(method, *_view, std::move(args)...);
        return *this;
    }

    Ref<UIRoot> _uiRoot;
    Ref<TouchStickView> _view;
};

}  // namespace Brackwater
