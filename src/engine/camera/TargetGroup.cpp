#include "engine/camera/TargetGroup.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace Engine {

void TargetGroup::Add(Object& target, float weight, float radius) {
    _members[target.Id()] = {&target, std::max(weight, 0.0f), radius};
}

void TargetGroup::Remove(const Object& target) {
    _members.erase(target.Id());
}

int TargetGroup::Count() const {
    return int(std::ranges::count_if(_members, [](const auto& entry) { return entry.second.target.Get() != nullptr; }));
}

void TargetGroup::Collect(std::vector<Ball>& balls) {
    std::erase_if(_members, [](const auto& entry) { return !entry.second.target; });

    balls.clear();
    Vec3 sum(0);
    float total = 0, heaviest = 0;
    for (const auto& [id, member] : _members) {
        balls.push_back(Whole(member));
        sum += balls.back().center * member.weight;
        total += member.weight;
        heaviest = std::max(heaviest, member.weight);
    }
    if (total == 0) {
        balls.clear();
        return;
    }

    auto ball = balls.begin();
    for (const auto& [id, member] : _members) {
        const float share = member.weight / heaviest;
        *ball = {Lerp(sum / total, ball->center, share), ball->radius * share};
        ++ball;
    }
}

TargetGroup::Ball TargetGroup::Whole(const Member& member) {
    const Collider* collider = member.target->GetComponent<Collider>();
    if (!collider) return {member.target->Position(), member.radius};
    const Volume volume = collider->WorldVolume();
    return {volume.center, std::max(member.radius, glm::length(volume.halfSize) + volume.radius)};
}

}  // namespace Engine
