#pragma once

#include <set>
#include <vector>

#include "ui/kit/pattern/ScreenView.h"
#include "ui/overlays/health/HealthItems.h"

namespace Brackwater {

/// A full-screen layer of pooled bars, which fades in and out as a whole. A bar is known by its index for good.
class HealthOverlayView : public ScreenView {
public:
    Ref<Object> container;

    void Show() override { _tweenAlpha = FadeIn(*this).SetEase(Ease::OutQuad); }
    void Hide() override { _tweenAlpha = FadeOut(*this).SetEase(Ease::OutQuad); }

    /// Switches on the first free copy of the template, or makes one.
    int Request(const HealthBarItem& prefab);
    void Release(int index);

    /// Null for an index that was never handed out.
    HealthBarItem* Item(int index) const { return size_t(index) < _items.size() ? _items[index].Get() : nullptr; }

    DESCRIBE(HealthOverlayView, ScreenView, FIELDS(container), PROPERTIES(_items))

private:
    std::vector<Ref<HealthBarItem>> _items;
    std::vector<int> _prefabIds;          // of each item
    std::set<std::pair<int, int>> _free;  // the id of the template, and the index
    TweenSlot _tweenAlpha;
};

class HealthBarView : public HealthOverlayView {
public:
    Ref<HealthBarItem> healthBarItemPrefab;

    DESCRIBE(HealthBarView, HealthOverlayView, FIELDS(healthBarItemPrefab))
};

class HealthLevelView : public HealthOverlayView {
public:
    Ref<HealthLevelItem> healthLevelPlayerItemPrefab;
    Ref<HealthLevelItem> healthLevelEnemyItemPrefab;  // for every other owner

    DESCRIBE(HealthLevelView, HealthOverlayView, FIELDS(healthLevelPlayerItemPrefab, healthLevelEnemyItemPrefab))
};

}  // namespace Brackwater
