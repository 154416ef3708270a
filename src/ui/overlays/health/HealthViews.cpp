/*
 * Pools bars per template: a released bar is switched off and keeps its index for reuse.
 */
#include "ui/overlays/health/HealthViews.h"

#include "engine/core/Instantiate.h"

namespace Brackwater {

int HealthOverlayView::Request(const HealthBarItem& prefab) {
    const int prefabId = prefab.GetObject().Id();
    // Indices start at 0, so this finds the template's lowest free one: of {5, 2} and {5, 7},
    // index 2.
    const auto first = _free.lower_bound({prefabId, 0});
    if (first != _free.end() && first->first == prefabId) {
        const int index = _free.extract(first).value().second;
        _items[index]->SetActive(true);
        return index;
    }
    _items.emplace_back(&Instantiate(prefab, container));
    _prefabIds.push_back(prefabId);
    return int(_items.size()) - 1;
}

void HealthOverlayView::Release(int index) {
    HealthBarItem* item = Item(index);
    if (!item) return;
    item->SetActive(false);
    _free.emplace(_prefabIds[index], index);
}

}  // namespace Brackwater
