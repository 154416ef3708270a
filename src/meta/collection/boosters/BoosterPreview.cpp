/*
 * Shows a closed pack and passes a tap on the button to the container, whose finished crack
 * animation moves the page on through Next.
 */
#include "meta/collection/boosters/BoosterPreview.h"

#include "engine/ui/UILabel.h"
#include "meta/collection/boosters/Boosters.h"

namespace Brackwater {

void BoosterPreview::Show(const BaseBooster& booster) {
    PopIn();
    _surroundings->SetActive(true);
    _btnOpen->SetTouchable(true);
    _lblBoosterName->SetTerm(booster.DisplayName());
    _boosterContainer->Show(booster);
    _boosterContainer->OnCrackAnimationComplete({this, [this] { Next(); }});
}

void BoosterPreview::Hide() {
    // The base call does nothing unless the page is open; the two lines after it run either way.
    BoosterPage::Hide();
    _boosterContainer->Hide();
    _surroundings->SetActive(false);
}

BoosterPreview& BoosterPreview::OnBoosterShowed(Action callback) {
    _boosterContainer->OnShowed(std::move(callback));
    return *this;
}

BoosterPreview& BoosterPreview::OnBoosterCracked(Action callback) {
    _boosterContainer->OnCracked(std::move(callback));
    return *this;
}

void BoosterPreview::OpenHandler() {
    CompletePopIn();
    _boosterContainer->ShowDestructionAnimation();
    // One crack for a showing; Show turns the button on again.
    _btnOpen->SetTouchable(false);
}

}  // namespace Brackwater
