#include "engine/camera/TargetGroup.h"

#include <algorithm>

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

    Vec3 sum(0);
    float total = 0, heaviest = 0;
    for (const auto& [id, member] : _members) {
        sum += member.target->Position() * member.weight;
        total += member.weight;
        heaviest = std::max(heaviest, member.weight);
    }

    balls.clear();
    if (total == 0) return;
    for (const auto& [id, member] : _members) {
        const float share = member.weight / heaviest;
        balls.push_back({Lerp(sum / total, member.target->Position(), share), member.radius * share});
    }
}

}  // namespace Engine
