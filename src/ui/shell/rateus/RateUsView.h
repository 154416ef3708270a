#pragma once

#include "ui/kit/pattern/PopupView.h"
#include "ui/shell/rateus/StarButton.h"

namespace Brackwater {

/// Five stars that light up as far as the one tapped, and the smile that answers a rating.
class RateUsView : public PopupView {
public:
    Event<int> EventRate;  // with the number of stars
    Event<> EventMaybeLater;

    Ref<UILabel> lblTitle;
    Ref<UILabel> lblDesc;
    Ref<UIButtonTrigger> btnRate;
    Ref<UIButtonTrigger> btnMaybeLater;
    Ref<StarButton> starButtonPrefab;
    Ref<UIWidget> container;
    float interval = 86;  // between neighbouring stars
    Ref<UISprite> sprSmile;
    std::vector<std::string> ratingSmiles;  // sprite names, by the number of stars

    void Show() override;

    /// Puts every star out.
    void Reset() { StarTapHandler(-1); }
    void StarTapHandler(int index);
    int GetStarsAmount() const;

    void ShowMaybeLaterButton(bool isVisible);

    /// Nothing for a rating without a smile.
    void SpawnSmile(int rating);

    void OnCreate() override;

    DESCRIBE(RateUsView, PopupView,
             FIELDS(lblTitle, lblDesc, btnRate, btnMaybeLater, starButtonPrefab, container, interval, sprSmile,
                    ratingSmiles),
             PROPERTIES(_stars, GetStarsAmount))

private:
    std::vector<Ref<StarButton>> _stars;
    TweenSlot _tweenMaybeLater;
    TweenSlot _tweenSmilePosition;
    TweenSlot _tweenSmileScale;
    TweenSlot _tweenSmileAlpha;
};

}  // namespace Brackwater
