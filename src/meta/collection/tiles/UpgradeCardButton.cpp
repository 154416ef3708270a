/*
 * Shows how far a card's next upgrade has come and whether it can be taken. SetProgress fills in
 * the texts and picks a state, and SetLocked covers any state without losing it. Both end in
 * UpdateVisual, which keeps the blocks and the touchability in step with those two fields.
 */
#include "meta/collection/tiles/UpgradeCardButton.h"

namespace Brackwater {

using enum UpgradeCardButtonState;

bool UpgradeCardButton::IsOnOffer() const {
    return !_isLocked && (_state == Free || _state == ReadyToBuy);
}

void UpgradeCardButton::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    UpdateVisual();
}

void UpgradeCardButton::ChangeState(UpgradeCardButtonState state) {
    _state = state;
    UpdateVisual();
}

void UpgradeCardButton::SetProgress(int currentDuplicates, int targetDuplicates, int price, bool playerCanBuy,
                                    bool hasTickets, bool soldOut) {
    // Comes before the count, so a finished card shows neither progress nor a price.
    if (soldOut) return ChangeState(SoldOut);
    if (currentDuplicates < targetDuplicates) {
        _lblProgress->SetText(fmt::format("{}/{}", currentDuplicates, targetDuplicates));
        // 3 of 10 fills 0.3.
        _sprProgress->SetFillAmount(float(currentDuplicates) / float(targetDuplicates));
        return ChangeState(Uncompleted);
    }
    _lblPrice->SetText(std::to_string(price));
    _blockTickets->SetActive(hasTickets);
    _blockVideo->SetActive(!hasTickets);
    // Free is the state for a player short of coins: the ticket or video block set above is the
    // way to pay.
    ChangeState(playerCanBuy ? ReadyToBuy : Free);
}

void UpgradeCardButton::UpdateVisual() {
    const auto shows = [this](UpgradeCardButtonState state) { return !_isLocked && _state == state; };
    _uncompleteBlock->SetActive(shows(Uncompleted));
    _blockFree->SetActive(shows(Free));
    _blockPrice->SetActive(shows(ReadyToBuy));
    _soldOutBlock->SetActive(shows(SoldOut));
    if (_lockedBlock) _lockedBlock->SetActive(_isLocked);
    _buttonTrigger->SetTouchable(IsOnOffer());
}

}  // namespace Brackwater
