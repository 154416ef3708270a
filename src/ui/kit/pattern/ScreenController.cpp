/*
 * Builds a controller's view from its template, lays it over the UI root and keeps it switched off
 * until `Show`. Injection comes first because `_game` leads to the root, and `OnAdded` last
 * because it needs a view to hook to. A failure is shared through `Screens`, so controllers added
 * later return before they build anything.
 */
#include "ui/kit/pattern/ScreenController.h"

#include "engine/ui/UIPanel.h"
#include "framework/inject/RookInject.h"
#include "framework/log/A.h"
#include "game/startup/Game.h"
#include "game/utils/ObjectFactory.h"

namespace Brackwater {
namespace {

struct Screens {
    bool isAnyViewMissing = false;
};

}  // namespace

bool ScreenControllerBase::IsAnyViewMissing() {
    return PerLaunch<Screens>().isAnyViewMissing;
}

void ScreenControllerBase::AddedToEngine() {
    if (IsAnyViewMissing()) return;
    RookInject::Inject(this);
    Object& root = _game->UiRoot().GetObject();
    const std::string path = fmt::format("UI/{0}/{0}", _viewType.name);
    ScreenView* view = ObjectFactory::Create<ScreenView>(path, &root);
    if (!view || !view->GetType().IsA(_viewType)) {
        A::Error(fmt::format("The screen is unusable without a {} at `{}`.", _viewType.name, path), "[Menu]");
        PerLaunch<Screens>().isAnyViewMissing = true;
        return;
    }
    _view = view;
    constexpr float Overhang = ScreenView::Overhang;
    view->SetAnchor(root, -Overhang, Overhang, Overhang, -Overhang);
    // The bars are placed from the view's height, so the layout follows the anchors that set it.
    view->UpdateVisual();
    view->SetActive(false);
    OnAdded();
}

void ScreenControllerBase::RemovedFromEngine() {
    RemoveHandlers();
    if (_view) _view->GetObject().Destroy();
    _view = nullptr;
}

void ScreenControllerBase::Show() {
    if (!_view) return;
    // This gate is separate from the view's own: a forwarded click reaches the controller only
    // while both are open.
    AddHandlers();
    _view->Show();
}

void ScreenControllerBase::Hide() {
    if (!_view) return;
    RemoveHandlers();
    _view->Hide();
}

}  // namespace Brackwater
