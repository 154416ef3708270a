#pragma once

#include <deque>

#include "meta/collection/boosters/Boosters.h"
#include "meta/collection/boosters/BoostersView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

/// Opens boosters, one after the other. Hand them over in the frame in which they are paid for, which deals and stores
/// them:
///
///     The<BoostersController>().ShowBoosters(Catalogue().GetRandomBoosters(3)).OnHided(comeBack).Show();
class BoostersController : public ScreenController<BoostersView> {
public:
    /// They queue up behind any that are being opened. Missing ones are skipped.
    BoostersController& ShowBooster(Ref<BaseBooster> booster);
    BoostersController& ShowBoosters(const std::vector<Ref<BaseBooster>>& boosters);
    /// Those that `AddUnopened` dealt before.
    BoostersController& ShowBoosters(const std::vector<DealtBooster>& boosters);

    /// Both add to the callbacks set before, and run once: when the next pack has popped in, and when the last is done.
    BoostersController& OnShowed(Action callback);
    BoostersController& OnHided(Action callback);

    /// With nothing to open it only runs the hide callbacks.
    void Show() override;
    void Hide() override;
    bool IsShown() const { return HasHandlers(); }

    /// The number of paid boosters that are still closed.
    static int UnopenedCount();
    /// Deals and stores boosters that cannot be opened just now; what it gives is opened with `ShowBoosters` later, or
    /// at the next launch. Missing ones are skipped.
    static std::vector<DealtBooster> AddUnopened(const std::vector<Ref<BaseBooster>>& boosters);

    /// `Show`, with all the unopened ones that are not on their way yet.
    void ShowUnopened();

    DESCRIBE(BoostersController, ScreenControllerBase, PROPERTIES(IsShown, _current))

private:
    void OpenNext();
    void RevealRewards();
    void ShowOverview();

    std::deque<DealtBooster> _boostersQueue;  // those still closed, all stored
    DealtBooster _current;                    // the one on screen, or the last
    bool _isCurrentOwed = false;              // its cards are not granted yet
    Event<> _onShowed;
    Event<> _onHided;
};

}  // namespace Brackwater
