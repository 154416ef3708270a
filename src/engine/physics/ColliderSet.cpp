/*
 * Answers overlap searches in two stages: a grid over the ground plane narrows the candidates,
 * then their volumes, computed at the time of the search, decide. The first search of a frame
 * rebuilds the lists. Colliders added after that wait in the loose list, which each search scans
 * in full.
 */
#include "engine/physics/ColliderSet.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float LargestGridded = 3;  // half its width
constexpr float Slack = 1;           // that a collider may move or grow later in the frame and still be found

}  // namespace

void ColliderSet::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
    // Before the frame's first search there is nothing to list, as the rebuild takes in every
    // member.
    if (_builtInFrame == Time::Frame()) _loose.emplace_back(&collider);
}

void ColliderSet::Rebuild() {
    _builtInFrame = Time::Frame();
    _points.clear();
    _gridded.clear();
    _loose.clear();
    _reach = 0;
    for (Collider* collider : Collider::Members()) {
        const Volume volume = collider->WorldVolume();
        const Vec3 extents = volume.Extents();
        const float reach = std::max(extents.x, extents.z);
        // A huge collider in the grid would raise `_reach` and so widen every search.
        if (reach > LargestGridded) {
            _loose.emplace_back(collider);
            continue;
        }
        _reach = std::max(_reach, reach);
        _points.emplace_back(volume.center.x, volume.center.z);
        _gridded.emplace_back(collider);
    }
    _grid.Build(_points);
}

void ColliderSet::Find(const Volume& volume, LayerMask layers, std::vector<Collider*>& found) {
    if (_builtInFrame != Time::Frame()) Rebuild();

    found.clear();
    const auto test = [&](Collider* collider) {
        // The lists date from the frame's rebuild, so an entry may have been switched off since.
        if (collider && collider->IsActiveAndEnabled() && layers.Contains(collider->GetObject().GetLayer()) &&
            volume.Overlaps(collider->WorldVolume())) {
            found.push_back(collider);
        }
    };
    const Vec3 extents = volume.Extents();
    const Vec2 center(volume.center.x, volume.center.z);
    // The grid knows only centres, so the range grows by the widest gridded collider: radius 2
    // with a `_reach` of 1.5 looks 2 + 1.5 + 1 = 4.5 each way.
    const Vec2 range = Vec2(extents.x, extents.z) + _reach + Slack;
    _grid.ForEachNear(center - range, center + range, [&](uint32_t index) {
        if (glm::all(glm::lessThanEqual(glm::abs(_points[index] - center), range))) test(_gridded[index]);
    });
    std::ranges::for_each(_loose, test);

    // One that was switched off and on again in this frame is listed twice.
    std::ranges::sort(found, {}, &Collider::_serial);
    // Both entries read the same current serial, so the sort has made them neighbours.
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

}  // namespace Engine
