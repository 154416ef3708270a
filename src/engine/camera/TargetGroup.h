#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

/// Objects that a camera keeps in view together. A member that is destroyed leaves by itself.
class TargetGroup : public Component {
public:
    /// A ball that a camera must show.
    struct Ball {
        Vec3 center;
        float radius;
    };

    /// A member lighter than the heaviest is shown only partly, as if it stood nearer to the group's middle. One with a
    /// collider is shown whole, in a ball round its collider of at least `radius`; one without, in a ball round its
    /// position.
    void Add(Object& target, float weight = 1, float radius = 1);
    void Remove(const Object& target);
    void Clear() { _members.clear(); }
    int Count() const;

    /// Replaces the content of `balls`.
    void Collect(std::vector<Ball>& balls);

    DESCRIBE(TargetGroup, Component, PROPERTIES(Count))

private:
    struct Member {
        Ref<Object> target;
        float weight;
        float radius;
    };

    static Ball Whole(const Member& member);

    /// By the object's id, which keeps adding and removing cheap for an army, and the order the same in every run.
    std::map<int, Member> _members;
};

}  // namespace Engine
