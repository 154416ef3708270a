#pragma once

#include <string_view>

#include "game/scenarios/Menu.h"
#include "ui/kit/pattern/ScreenView.h"

namespace Brackwater {

class Game;

/// The part of `ScreenController` that does not depend on the view's type.
class ScreenControllerBase : public ISystem, public IController, public Handlers {
public:
    /// Some screen has been reported as unusable. No further one is built then, and start-up stops.
    static bool IsAnyViewMissing();

    /// False when the view's template is missing. That has been reported, and the screen cannot be used.
    bool HasView() const { return _view; }

    /// The view is on: showing, shown or still hiding.
    bool IsActive() const { return _view && _view->IsActiveAndEnabled(); }

    /// These switch the handlers and show or hide the view. An override fills the view and then calls them.
    void Show() override;
    void Hide() override;

    void AddedToEngine() final;
    void RemovedFromEngine() override;

    DESCRIBE(ScreenControllerBase, ISystem, INJECT(_game), PROPERTIES(IsActive, _view))

protected:
    explicit ScreenControllerBase(const TypeInfo& viewType) : _viewType(viewType) {}

    Game& GetGame() const { return *_game; }
    ScreenView& AnyView() const { return *_view; }

    /// Runs once the services are injected and the view is built and switched off: the place to hook its events.
    virtual void OnAdded() {}

private:
    const TypeInfo& _viewType;
    Ref<Game> _game;
    Ref<ScreenView> _view;
};

/// The base of a screen's logic. It lives in the `Menu` scenario and owns one view, which it builds over the whole UI
/// root from the template "UI/<view's name>/<view's name>".
///
///     void GameOverController::OnAdded() {
///         Hook(View().EventSkip, this, &GameOverController::SkipHandler);
///     }
template <std::derived_from<ScreenView> TView>
class ScreenController : public ScreenControllerBase {
public:
    ScreenController() : ScreenControllerBase(TypeOf<TView>()) {}

    TView& View() const { return static_cast<TView&>(AnyView()); }
};

}  // namespace Brackwater
