#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/kit/widgets/UIElement.h"

namespace Brackwater {

/// The loading indicator: a ring of dots, round which a light runs clockwise with a fading tail.
class PreloaderView : public UIElement {
public:
    Ref<UIWidget> dotPrefab;
    float radius = 100;
    int count = 8;
    float fadeTime = 0.25f;   // the glow of a dot just lit, and twice the seconds between two dots
    float fadeSpeed = 0.25f;  // glow lost in a second

    void Show(bool animate);
    void Hide(bool animate);

    void Start() override;
    void Update() override;

    DESCRIBE(PreloaderView, UIElement, FIELDS(dotPrefab, radius, count, fadeTime, fadeSpeed))

private:
    struct LoaderItem {
        Ref<UIWidget> sprite;
        float time = 0;
    };

    std::vector<LoaderItem> _items;
    size_t _nextIndex = 0;
    float _interval = 0;
    TweenSlot _tweenAlpha;
};

}  // namespace Brackwater
