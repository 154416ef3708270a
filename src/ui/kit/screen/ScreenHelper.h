#pragma once

#include "engine/ui/UIWidget.h"
#include "framework/Namespaces.h"

namespace Brackwater {

/// Marks the safe area and the place of the ad banner as they are at launch, and follows the first touch.
class ScreenHelper : public Component {
public:
    /// Null until it has been created.
    static ScreenHelper* Instance();

    UIWidget& SafeArea() const { return *_safeAreaWidget; }
    UIWidget& SafeAreaTop() const { return *_topPoint; }
    UIWidget& SafeAreaBottom() const { return *_bottomPoint; }
    UIWidget& SafeAreaLeft() const { return *_leftPoint; }
    UIWidget& SafeAreaRight() const { return *_rightPoint; }
    UIWidget& BannerWidget() const { return *_bannerWidget; }
    UIWidget& BannerTop() const { return *_bannerTop; }

    /// UI units between each edge of the screen and the safe area.
    float TopSafeOffset() const { return _highOffsets.y; }
    float BottomSafeOffset() const { return _lowOffsets.y; }
    float LeftSafeOffset() const { return _lowOffsets.x; }
    float RightSafeOffset() const { return _highOffsets.x; }

    /// UI units per pixel.
    float WidthFactor() const { return _factors.x; }
    float HeightFactor() const { return _factors.y; }
    void SetWidthFactor(float factor) { _factors.x = factor; }
    void SetHeightFactor(float factor) { _factors.y = factor; }

    /// The pixels of the first touch's last move. It holds while the finger rests, and is zero once it has lifted.
    Vec2 PointerDelta() const { return _pointerDelta; }

    void UpdateBannerWidget();

    void OnCreate() override;
    void Update() override;

    DESCRIBE(ScreenHelper, Component,
             FIELDS(_topPoint, _bottomPoint, _leftPoint, _rightPoint, _container, _safeAreaWidget, _bannerWidget,
                    _bannerTop),
             PROPERTIES(TopSafeOffset, BottomSafeOffset, LeftSafeOffset, RightSafeOffset, PointerDelta))

private:
    Ref<UIWidget> _topPoint, _bottomPoint, _leftPoint, _rightPoint;
    Ref<UIWidget> _container;
    Ref<UIWidget> _safeAreaWidget;
    Ref<UIWidget> _bannerWidget;
    Ref<UIWidget> _bannerTop;

    Vec2 _factors{1};
    Vec2 _lowOffsets{0};
    Vec2 _highOffsets{0};
    Vec2 _pointerDelta{0};
    Vec2 _prevPos{0};
};

}  // namespace Brackwater
