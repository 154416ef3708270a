#pragma once

#include "ui/kit/pattern/Handlers.h"
#include "ui/kit/screen/ResizeScreenHandler.h"
#include "ui/kit/widgets/UIButtonTrigger.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {

/// The base of a screen's view: it holds the widgets, keeps its bars at the screen's edges, and reports its buttons
/// through events of its own while it is shown. It decides nothing.
///
///     void GameOverView::OnCreate() {
///         PopupView::OnCreate();
///         Forward(*btnSkip, EventSkip);
///     }
class ScreenView : public UIElement, public Handlers {
public:
    /// How far a view reaches beyond every edge of the screen.
    static constexpr float Overhang = 10;

    Ref<UIWidget> top;     // optional; its upper 20 units are off the screen
    Ref<UIWidget> bottom;  // optional; its lower 30 units are off the screen

    /// These switch the view and its handlers on and off at once.
    virtual void Show();
    virtual void Hide();

    /// Lays the bars out: at creation, and whenever the screen's size changes.
    virtual void UpdateVisual();

    void OnCreate() override;

    DESCRIBE(ScreenView, UIElement, FIELDS(top, bottom), INJECT(_resizeScreenHandler))

protected:
    /// While the handlers are on, a click of the button, or the first event, raises `event`.
    void Forward(UIButtonTrigger& button, Event<>& event) { Forward(button.EventClick, event); }

    template <class... Args>
    void Forward(Event<Args...>& source, Event<Args...>& event) {
        Hook(source, this, [&event](Args... args) { event(args...); });
    }

    /// Where the bars rest, and where they are out of sight.
    Vec3 TopShownPosition() const;
    Vec3 TopHiddenPosition() const;
    Vec3 BottomShownPosition() const;
    Vec3 BottomHiddenPosition() const;

private:
    Ref<ResizeScreenHandler> _resizeScreenHandler;
};

}  // namespace Brackwater
