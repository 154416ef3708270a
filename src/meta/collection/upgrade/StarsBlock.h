#pragma once

#include "engine/ui/UIWidget.h"
#include "engine/ui/layout/UILayout.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// A row of stars, of which the first few are filled. The first child of a star is its filled look.
class StarsBlock : public Component {
public:
    std::vector<Ref<UIWidget>> stars;
    Ref<UIWidget> container;  // the stars share its width
    Ref<UIGrid> grid;
    float defaultCellSize = 110;

    int AvailableStars() const { return int(stars.size()); }
    int TotalStars() const { return _totalStars; }
    int ActiveStars() const { return _activeStars; }

    /// Shows that many, all empty.
    void SetTotalStars(int count);

    /// Fills that many, with a punch.
    void SetActiveStars(int count);
    // A star that is shown starts empty; an activated one is filled.
    void ShowStar(int index) { SetStarVisible(index, true); }
    void HideStar(int index) { SetStarVisible(index, false); }
    void HideAllStars();
    void ActivateStar(int index);
    void DeactivateStar(int index);
    void DeactivateAllStars();

    /// The width of a star's cell: the default, or less when the stars would not fit.
    float CalculateCellSize() const;
    void KillAllAnimations();

    void OnDisable() override { KillAllAnimations(); }

    DESCRIBE(StarsBlock, Component, FIELDS(stars, container, grid, defaultCellSize),
             PROPERTIES(TotalStars, ActiveStars))

private:
    void SetStarVisible(int index, bool isVisible);
    Object& FilledLook(int index) const { return *stars[index]->GetObject().Children().front(); }

    int _totalStars = 0;
    int _activeStars = 0;
};

}  // namespace Brackwater
