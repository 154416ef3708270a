#pragma once

#include "ui/kit/pattern/PopupView.h"

namespace Brackwater {

/// Presents a card. Once hidden it stays on, fully transparent.
class NewCardView : public PopupView {
public:
    Event<> EventOk;

    Ref<UIWidget> cardContainer;
    Ref<UIButtonTrigger> btnOk;

    void Show() override;
    void Hide() override;
    void ShowOkButton(bool isVisible) { btnOk->Fade(isVisible); }

    /// Puts a copy of the card into the holder, in place of one that is still fading out.
    Object& AddCard(const Object& card);
    void ClearCards();

    void OnCreate() override;

    DESCRIBE(NewCardView, PopupView, FIELDS(cardContainer, btnOk))

private:
    void OnPopupFaded() override;
    void OnHidden() override {}

    bool _areCardsLeaving = false;
};

}  // namespace Brackwater
