/*
 * Builds the tweens that the UI shares for alpha, position and scale. The forms with a start value
 * write it to the target and then hand over to the forms without one. The fades add switching: on
 * before a fade-in begins, off when a fade-out completes.
 */
#include "ui/kit/widgets/UITweens.h"

#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {
namespace {

Ref<UIWidget> WidgetOf(const Component& target) {
    return target.GetComponent<UIWidget>();
}

/// An element remembers how it was switched.
void Switch(Component& target, bool isOn) {
    // Going through the element keeps its Active() in line with the object; a bare widget has no
    // such record.
    if (auto* element = target.GetComponent<UIElement>()) return element->SetActive(isOn);
    target.GetObject().SetActive(isOn);
}

}  // namespace

Tween DoAlpha(const Component& target, float to, float duration) {
    // Both closures hold this reference, so the component is looked up once and not at every step.
    const Ref<UIWidget> widget = WidgetOf(target);
    const auto get = [widget] { return widget->Alpha(); };
    const auto set = [widget](float alpha) { widget->SetAlpha(alpha); };
    return Tween::To(&target, get, set, to, duration).SetTarget(widget);
}

Tween DoAlpha(const Component& target, float from, float to, float duration) {
    WidgetOf(target)->SetAlpha(from);
    return DoAlpha(target, to, duration);
}

Tween DoPosition(const Component& target, Vec3 to, float duration) {
    return Tween::LocalMove(&target, target.GetObject(), to, duration);
}

Tween DoPosition(const Component& target, Vec3 from, Vec3 to, float duration) {
    target.GetObject().SetLocalPosition(from);
    return DoPosition(target, to, duration);
}

Tween DoScale(const Component& target, Vec3 to, float duration) {
    return Tween::Scale(&target, target.GetObject(), to, duration);
}

Tween DoScale(const Component& target, Vec3 from, Vec3 to, float duration) {
    target.GetObject().SetLocalScale(from);
    return DoScale(target, to, duration);
}

Tween FadeIn(Component& target, float duration) {
    Switch(target, true);
    return DoAlpha(target, 0, 1, duration).SetEase(Ease::OutSine);
}

Tween FadeOut(Component& target, float duration) {
    // The target is captured by reference, so the tween must not outlive it. A fade-out that never
    // completes leaves the target switched on.
    return DoAlpha(target, 0, duration).SetEase(Ease::InSine).OnComplete([&target] { Switch(target, false); });
}

}  // namespace Brackwater
