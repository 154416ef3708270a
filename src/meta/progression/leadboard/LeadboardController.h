#pragma once

#include "meta/progression/leadboard/LeadboardView.h"
#include "ui/kit/pattern/PopupController.h"

namespace Brackwater {

/// Shows the player climbing a ranking of made-up players: `SetRange(from, to).OnNext(callback).Show()`.
/// A place is an index into the ranking, so the higher the better.
class LeadboardController : public PopupController<LeadboardView> {
public:
    /// Draws the number of places that the next showing gains.
    LeadboardController& SetRange(int from, int to);

    /// Raises the stored place at once, so that no end of the game loses the places; the next showing climbs over
    /// them as well as over its range.
    static void Earn(int places);

    /// The places earned since the last showing.
    static int UnshownPlaces();

    /// Keeps the earned places without a showing.
    static void ForgetUnshownPlaces();

    void Show() override;
    void Hide() override;

    DESCRIBE(LeadboardController, ScreenControllerBase)

private:
    void OnAdded() override;
    void CloseHandler() override;
    void BeginClimb(int fromPlace);
    LeadboardList::Row RowAt(int index) const;

    std::vector<LeadboardList::Row> _leadboardList;
    int _placeRange = 0;
    TweenSlot _climbDelay;
};

}  // namespace Brackwater
