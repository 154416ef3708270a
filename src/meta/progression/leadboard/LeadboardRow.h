/*
 * Holds the widgets of one pooled line and the index of the entry it stands for. The list sets
 * index, player and rank anew each time it takes a row from the pool, while the raised row also
 * uses the arrows.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// One line of the leaderboard.
class LeadboardRow : public UIElement {
public:
    Ref<UISprite> sprFlag;
    Ref<UILabel> lblName;
    Ref<UILabel> lblPlace;
    Ref<UIWidget> sprHighlight;  // marks the player's own line
    Ref<UIWidget> sprUp;
    Ref<UIWidget> sprDown;

    /// The entry that it shows.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    void SetPlayer(const std::string& name, const std::string& flag, bool isHighlighted);
    void SetRank(int rank) { lblPlace->SetText(fmt::format("#{}", rank)); }

    void ShowUpIndicator(bool state) { _tweenUp = FadeIndicator(*sprUp, state); }
    void ShowDownIndicator(bool state) { _tweenDown = FadeIndicator(*sprDown, state); }
    void HideIndicators();

    DESCRIBE(LeadboardRow, UIElement, FIELDS(sprFlag, lblName, lblPlace, sprHighlight, sprUp, sprDown),
             PROPERTIES(Index))

private:
    static Tween FadeIndicator(UIWidget& arrow, bool state);

    // Stays -1 until the first SetIndex. A deactivated row keeps its last index, so the index
    // counts only together with Active().
    int _index = -1;
    TweenSlot _tweenUp;
    TweenSlot _tweenDown;
};

}  // namespace Brackwater
