/*
 * Holds the card copies and decides when to destroy them, so that a hidden card stays visible
 * during the fade.
 */
#include "ui/shell/newcard/NewCardView.h"

#include "engine/core/Instantiate.h"
#include "game/utils/TransformExtension.h"

namespace Brackwater {

void NewCardView::OnCreate() {
    PopupView::OnCreate();
    Forward(*btnOk, EventOk);
}

void NewCardView::Show() {
    PopupView::Show();
    // The button stays out of sight until ShowOkButton fades it in.
    btnOk->SetVisible(false);
}

void NewCardView::Hide() {
    PopupView::Hide();
    _areCardsLeaving = true;
}

Object& NewCardView::AddCard(const Object& card) {
    if (_areCardsLeaving) ClearCards();
    Object& copy = Instantiate(card, &cardContainer->GetObject());
    copy.SetLocalPosition({});
    copy.SetLocalRotation(NoRotation);
    return copy;
}

void NewCardView::ClearCards() {
    _areCardsLeaving = false;
    TransformExtension::Clear(cardContainer->GetObject());
}

void NewCardView::OnPopupFaded() {
    // AddCard resets the flag, so a card added during the fade survives its end.
    if (_areCardsLeaving) ClearCards();
}

}  // namespace Brackwater
