#pragma once

#include "engine/ui/UISprite.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

/// What the next upgrade needs: more duplicates, a ticket or a video, coins, or nothing any more.
enum class UpgradeCardButtonState { Uncompleted, Free, ReadyToBuy, SoldOut };
DESCRIBE_ENUM(UpgradeCardButtonState, Uncompleted, Free, ReadyToBuy, SoldOut)

/// The upgrade button of a tile. It only shows its state; the tile pays.
class UpgradeCardButton : public Component {
public:
    UIButtonTrigger& Button() const { return *_buttonTrigger; }
    UpgradeCardButtonState State() const { return _state; }
    bool IsLocked() const { return _isLocked; }

    /// Unlocked, and in a state that can be paid for.
    bool IsOnOffer() const;

    void SetLocked(bool isLocked);
    void ChangeState(UpgradeCardButtonState state);

    /// A target below 0 never holds the upgrade back.
    void SetProgress(int currentDuplicates, int targetDuplicates, int price, bool playerCanBuy, bool hasTickets,
                     bool soldOut);

    DESCRIBE(UpgradeCardButton, Component,
             FIELDS(_buttonTrigger, _blockFree, _blockVideo, _blockTickets, _blockPrice, _lblPrice, _uncompleteBlock,
                    _sprProgress, _lblProgress, _lockedBlock, _soldOutBlock),
             PROPERTIES(State, IsLocked))

private:
    void UpdateVisual();

    Ref<UIButtonTrigger> _buttonTrigger;
    Ref<Object> _blockFree;
    Ref<Object> _blockVideo;
    Ref<Object> _blockTickets;
    Ref<Object> _blockPrice;
    Ref<UILabel> _lblPrice;
    Ref<Object> _uncompleteBlock;
    Ref<UISprite> _sprProgress;
    Ref<UILabel> _lblProgress;
    Ref<Object> _lockedBlock;  // optional
    Ref<Object> _soldOutBlock;

    UpgradeCardButtonState _state = UpgradeCardButtonState::Uncompleted;
    bool _isLocked = false;
};

}  // namespace Brackwater
