/*
 * Gives the toast its text, starts it on one of two paths, and switches the panel off when the
 * view reports the end.
 */
#include "ui/shell/toast/PopupNotifyController.h"

#include "framework/core/RookEngine.h"

namespace Brackwater {
namespace {

const Vec3 LowStart{0, -300, 0};
const Vec3 LowFinish{0, -200, 0};

}  // namespace

void PopupNotifyController::OnAdded() {
    View().EventComplete.Add(this, [this] { View().SetActive(false); });
}

PopupNotifyController& PopupNotifyController::SetDescription(std::string text) {
    View().SetDescription(std::move(text));
    return *this;
}

void ShowToast(std::string text, ToastPlace place) {
    // While a toast runs, it takes the new text but keeps its old path, whatever place is asked
    // for.
    PopupNotifyController& toast = The<PopupNotifyController>().SetDescription(std::move(text));
    place == ToastPlace::Low ? toast.Show(LowStart, LowFinish) : toast.Show();
}

}  // namespace Brackwater
