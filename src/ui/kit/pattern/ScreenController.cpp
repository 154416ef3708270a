#include "ui/kit/pattern/ScreenController.h"

#include "FACTORY.h"
#include "GAME.h"
#include "INJECT.h"
#include "LOGGER.h"

namespace Brackwater {

void ScreenControllerBase::AddedToEngine() {
    RookInject::Inject(*this);
    Object& root = _game->UiRoot()->GetObject();
    const std::string path = fmt::format("UI/{0}/{0}", _viewType.name);
    ScreenView* view = ObjectFactory::Create<ScreenView>(path, &root);
    if (!view || !view->GetType().IsA(_viewType)) {
        A::Error(fmt::format("The screen is unusable without a {} at `{}`.", _viewType.name, path), "[Menu]");
        return;
    }
    _view = view;
    constexpr float Overhang = ScreenView::Overhang;
    view->SetAnchor(root, -Overhang, Overhang, Overhang, -Overhang);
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
    AddHandlers();
    _view->Show();
}

void ScreenControllerBase::Hide() {
    if (!_view) return;
    RemoveHandlers();
    _view->Hide();
}

}  // namespace Brackwater
