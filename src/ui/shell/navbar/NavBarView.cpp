/*
 * Gathers the tabs' clicks into one event, applies states across the row and divides the width
 * among the buttons.
 */
#include "ui/shell/navbar/NavBarView.h"

namespace Brackwater {

void NavBarView::OnCreate() {
    ScreenView::OnCreate();
    for (NavBarButton* tab : _navBarButtons) Forward(tab->OnNavBarButtonClick, OnNavBarButtonClick);
}

void NavBarView::UpdateVisual() {
    ScreenView::UpdateVisual();
    RecalculateWidth();
}

NavBarButton* NavBarView::FindButton(NavBarTarget target) const {
    const auto found = std::ranges::find(_navBarButtons, target, [](const auto& tab) { return tab->Target(); });
    return found != _navBarButtons.end() ? found->Get() : nullptr;
}

void NavBarView::InitializeButtons(NavBarTarget selected) {
    for (NavBarButton* tab : _navBarButtons) tab->SetState(tab->Target() == selected);
}

void NavBarView::SetInteractibleState(bool isInteractible) {
    for (NavBarButton* tab : _navBarButtons) tab->SetInteractibleState(isInteractible);
}

void NavBarView::RecalculateWidth() {
    // An empty row would divide by zero below.
    if (_navBarButtons.empty()) return;
    // Whole-number division: a width of 1080 with 5 tabs and a safe zone of 10 gives 216 - 10 =
    // 206 for each.
    const int width = RoundToInt(_container->Width()) / int(_navBarButtons.size()) - _widthSafeZone;
    for (NavBarButton* tab : _navBarButtons) tab->Widget().SetWidth(float(width));
    // The grid's cell must match the new button width before Reposition lays the row out.
    _grid->cellSize.x = float(width);
    _grid->Reposition();
}

}  // namespace Brackwater
