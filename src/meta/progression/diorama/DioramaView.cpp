/*
 * Turns button touches into the view's events, and shows or hides each control when asked.
 * OnCreate wires the buttons and leaves the controls hidden. Show fades in the container alone, so
 * the caller still has to bring up the controls it wants, while Hide removes them at once and lets
 * the rest fade.
 */
#include "meta/progression/diorama/DioramaView.h"

#include "ui/kit/screen/UISpace.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float ViewFadeSeconds = 0.5f;

}  // namespace

void DioramaView::OnCreate() {
    ScreenView::OnCreate();
    Forward(*btnFocus, OnFocusButtonClicked);
    Forward(*btnUnfocus, OnUnfocusButtonClicked);
    Forward(*btnPreviousDiorama, OnPreviousDioramaButtonClicked);
    Forward(*btnNextDiorama, OnNextDioramaButtonClicked);
    Forward(*btnContinue, OnContinueButtonClicked);
    Hook(btnUpgradeDiorama->EventDown, this, [this] { OnUpgradeDioramaButtonClicked(true); });
    Hook(btnUpgradeDiorama->EventUp, this, [this] { OnUpgradeDioramaButtonClicked(false); });
    HideControls();
}

void DioramaView::Show() {
    ScreenView::Show();
    _tweenView = DoAlpha(*container, 0, 1, ViewFadeSeconds);
}

void DioramaView::Hide() {
    RemoveHandlers();
    HideControls();
    // The view stays active for the half second of the fade, as switching it off at once would cut
    // the fade short.
    _tweenView = DoAlpha(*container, 0, ViewFadeSeconds).OnComplete([this] { SetActive(false); });
}

DioramaView& DioramaView::ShowUnfocusButton(bool state, bool immediate) {
    return ShowButton(*btnUnfocus, state, immediate);
}

DioramaView& DioramaView::ShowNavigationButtons(bool state, bool immediate) {
    return ShowButton(*btnPreviousDiorama, state, immediate).ShowButton(*btnNextDiorama, state, immediate);
}

DioramaView& DioramaView::ShowUpgradeButton(bool state, bool immediate) {
    // The release is raised here rather than left to EventUp, so a button hidden under a finger
    // does not stay held. It is raised on each hiding, even when the button was not pressed, so
    // listeners must accept a repeated false.
    if (!state) OnUpgradeDioramaButtonClicked(false);
    return ShowButton(*btnUpgradeDiorama, state, immediate);
}

DioramaView& DioramaView::ShowContinueButton(bool state, bool immediate) {
    return ShowButton(*btnContinue, state, immediate);
}

DioramaView& DioramaView::ShowProgressBar(bool state, bool immediate) {
    state ? progressBar->Show(immediate) : progressBar->Hide(immediate);
    return *this;
}

DioramaView& DioramaView::SetProgressBarValue(float progressValue, bool immediate) {
    progressBar->SetProgress(progressValue, immediate);
    return *this;
}

Vec3 DioramaView::GetUpgradeButtonPosition() const {
    return UIPositionOf(btnUpgradeDiorama->GetObject());
}

Vec3 DioramaView::GetCostLabelPosition() const {
    return UIPositionOf(costLabel->GetObject());
}

/// A button takes no new touch while it fades out.
DioramaView& DioramaView::ShowButton(UIButtonTrigger& button, bool state, bool immediate) {
    button.SetTouchable(state);
    immediate ? button.SetVisible(state) : button.Fade(state);
    return *this;
}

void DioramaView::HideControls() {
    // Once it is not updatable, the label keeps its text and position until
    // SetUpdatableState(true).
    costLabel->SetUpdatableState(false).Show(false, true);
    ShowFocusButton(false).ShowNavigationButtons(false, true).ShowUnfocusButton(false, true);
    ShowUpgradeButton(false, true).ShowContinueButton(false, true).ShowProgressBar(false, true);
}

}  // namespace Brackwater
