#pragma once

#include <deque>

#include "meta/collection/boosters/Boosters.h"
#include "meta/collection/boosters/BoostersView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

/// How a booster is counted among the unopened ones, for which random ones are opened at the next launch.
enum class BoosterOrigin {
    Paid,  // bought or claimed in this frame: counted as it is handed over
    Owed,  // paid for before, and counted then with `AddUnopened`
};

/// Opens boosters, one after the other. Hand them over in the frame in which they are paid for:
///
///     The<BoostersController>().ShowBoosters(Catalogue().GetRandomBoosters(3)).OnHided(comeBack).Show();
class BoostersController : public ScreenController<BoostersView> {
public:
    /// They queue up behind any that are being opened. Missing ones are skipped.
    BoostersController& ShowBooster(Ref<BaseBooster> booster, BoosterOrigin origin = BoosterOrigin::Paid);
    BoostersController& ShowBoosters(const std::vector<Ref<BaseBooster>>& boosters,
                                     BoosterOrigin origin = BoosterOrigin::Paid);

    /// Both add to the callbacks set before, and run once: when the next pack has popped in, and when the last is done.
    BoostersController& OnShowed(Action callback);
    BoostersController& OnHided(Action callback);

    /// With nothing to open it only runs the hide callbacks.
    void Show() override;
    void Hide() override;
    bool IsShown() const { return HasHandlers(); }

    /// The stored number of paid boosters that are still closed. Add to it for those that cannot be opened just now.
    static int UnopenedCount();
    static void AddUnopened(int count);

    /// `Show`, with random boosters for all of that number that are not on their way yet.
    void ShowUnopened();

    DESCRIBE(BoostersController, ScreenControllerBase, PROPERTIES(IsShown, _currentRewards))

private:
    void OpenNext();
    void RevealRewards();
    void ShowOverview();

    std::deque<Ref<BaseBooster>> _boostersQueue;  // those still closed, all counted
    bool _isCurrentOwed = false;  // the booster on screen is paid for, and its cards are not granted yet
    BoosterRewards _currentRewards;
    Event<> _onShowed;
    Event<> _onHided;
};

}  // namespace Brackwater
