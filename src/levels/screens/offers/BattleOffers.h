#pragma once

#include "levels/screens/offers/BattleOfferViews.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

/// When an offer of the battlefield is made. Start-up sets this from the remote records.
struct BattleOffer {
    bool IsEnabled = true;
    int MinLevelToShow = 15;

    bool IsDue() const;
};

/// Offers one more card while the hand is being played: once, for a free use, a ticket or a video.
class InGameRVCardController : public ScreenController<InGameRVCardView>, public BattleOffer {
public:
    void Show() override;
    void UpdateVisuals();
    void AddCard(const Card& card);

    DESCRIBE(InGameRVCardController, ScreenControllerBase)

private:
    void OnAdded() override;
    void FreeCardHandler();
};

/// Offers more units while the hand is being played: as often as the player pays.
class InGameRVAddUnitController : public ScreenController<InGameRVAddUnitView>, public BattleOffer {
public:
    void Show() override;
    void UpdateVisuals();

    /// They join the squad of a random unit of the player's that is no cannon.
    void AddUnit();

    /// After a video: the button looks loading until the next one is ready.
    void CheckRewardedIsReady();

    DESCRIBE(InGameRVAddUnitController, ScreenControllerBase)

private:
    void OnAdded() override;
    void AddUnitHandler();
};

/// Both offers at once.
namespace BattleOffers {

void Show();
void Hide();

/// A ticket or a video that is spent on anything changes what both ask for.
void UpdateVisuals();

}  // namespace BattleOffers

}  // namespace Brackwater
