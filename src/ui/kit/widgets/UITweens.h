#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Namespaces.h"

namespace Brackwater {

// Tweens of the opacity, local position and local scale of anything in the UI: a widget, sprite, label, button or
// element. The target owns the tween. A start value is written at once, so it also holds during a delay.

Tween DoAlpha(const Component& target, float to, float duration);
Tween DoAlpha(const Component& target, float from, float to, float duration);
Tween DoPosition(const Component& target, Vec3 to, float duration);
Tween DoPosition(const Component& target, Vec3 from, Vec3 to, float duration);
Tween DoScale(const Component& target, Vec3 to, float duration);
Tween DoScale(const Component& target, Vec3 from, Vec3 to, float duration);

/// How long the usual fade or pop takes.
inline constexpr float UIFadeSeconds = 0.25f;

/// Switches the target on and fades it in from nothing, out-sine.
Tween FadeIn(Component& target, float duration = UIFadeSeconds);

/// Fades the target out, in-sine. Its completion switches the target off.
Tween FadeOut(Component& target, float duration = UIFadeSeconds);

}  // namespace Brackwater
