/*
 * Converts the safe area from pixels to UI units, and sets marker widgets on its edges and the
 * banner at its foot. `OnCreate` publishes the instance last, once the offsets are ready to be
 * read.
 */
#include "ui/kit/screen/ScreenHelper.h"

#include "engine/core/Input.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Screen.h"

namespace Brackwater {
namespace {

constexpr float BannerPixels = 2;

void Place(const UIWidget& widget, Vec2 position) {
    widget.GetObject().SetLocalPosition({position, 0});
}

}  // namespace

ScreenHelper* ScreenHelper::Instance() {
    return PerLaunch<Ref<ScreenHelper>>();
}

void ScreenHelper::OnCreate() {
    _factors = _container->Size() / Screen::Size();
    // Pixels count from a corner but widgets from the centre. With 896 pixels over 1792 units the
    // factor is 2, and a safe centre at pixel 420 lands at 2 * (420 - 448) = -56.
    const Vec2 center = _factors * (Screen::SafeArea().Center() - Screen::Size() / 2.0f);
    const Vec2 size = _factors * Screen::SafeArea().Size();
    const Rect safe{center - size / 2.0f, center + size / 2.0f};
    Place(*_topPoint, {center.x, safe.max.y});
    Place(*_bottomPoint, {center.x, safe.min.y});
    Place(*_leftPoint, {safe.min.x, center.y});
    Place(*_rightPoint, {safe.max.x, center.y});
    Place(*_safeAreaWidget, center);
    _safeAreaWidget->SetSize(glm::trunc(size));

    const Vec2 origin = _container->GetObject().LocalPosition();
    _lowOffsets = glm::abs(safe.min - (origin - _container->Size() / 2.0f));
    _highOffsets = glm::abs(safe.max - (origin + _container->Size() / 2.0f));

    UpdateBannerWidget();
    PerLaunch<Ref<ScreenHelper>>() = this;
}

// Needs the factors and the bottom point in place. At a factor of 2 the banner is 4 units high,
// centred 2 above the foot.
void ScreenHelper::UpdateBannerWidget() {
    const Vec2 foot = _bottomPoint->GetObject().LocalPosition();
    const float height = BannerPixels * HeightFactor();
    Place(*_bannerWidget, foot + Vec2(0, height / 2));
    _bannerWidget->SetSize({_safeAreaWidget->Width(), std::trunc(height)});
    Place(*_bannerTop, foot + Vec2(0, height));
}

void ScreenHelper::Update() {
    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Moved) _pointerDelta = touch.position - _prevPos;
    if (touch.IsOver()) _pointerDelta = {};
    // Stored in every phase, so a new touch's first move is measured from where it landed.
    _prevPos = touch.position;
}

}  // namespace Brackwater
