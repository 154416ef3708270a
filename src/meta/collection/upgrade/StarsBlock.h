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
    void KillAllAnimations();

    void OnDisable() override { KillAllAnimations(); }

    DESCRIBE(StarsBlock, Component, FIELDS(stars, container, grid, defaultCellSize),
             PROPERTIES(TotalStars, ActiveStars))

private:
    int _totalStars = 0;
    int _activeStars = 0;
};

}  // namespace Brackwater
