#pragma once

#include <vector>

#include "engine/ui/layout/UILayout.h"
#include "ui/kit/pattern/ScreenView.h"
#include "ui/shell/navbar/NavBarButton.h"
#include "ui/shell/navbar/OfferCarousel.h"

namespace Brackwater {

/// The row of tabs, and the offer banner above it.
class NavBarView : public ScreenView {
public:
    Event<NavBarTarget> OnNavBarButtonClick;

    float SwitchInterfaceCooldown() const { return _switchInterfaceCooldown; }
    OfferCarousel& Banner() const { return *_banner; }

    /// The first tab with that target, if there is one.
    NavBarButton* FindButton(NavBarTarget target) const;

    /// Marks that tab as the selected one.
    void InitializeButtons(NavBarTarget selected);
    void SetInteractibleState(bool isInteractible);

    /// Shares the bar's width among all tabs, hidden ones included.
    void RecalculateWidth();

    void UpdateVisual() override;
    void OnCreate() override;

    DESCRIBE(NavBarView, ScreenView,
             FIELDS(_navBarButtons, _grid, _container, _widthSafeZone, _switchInterfaceCooldown, _banner))

private:
    std::vector<Ref<NavBarButton>> _navBarButtons;
    Ref<UIGrid> _grid;
    Ref<UIWidget> _container;
    int _widthSafeZone = 0;                 // taken off each tab's width
    float _switchInterfaceCooldown = 0.3f;  // real seconds
    Ref<OfferCarousel> _banner;
};

}  // namespace Brackwater
