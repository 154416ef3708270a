#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Animator;
class ModelRenderer;

/// Objects that a camera keeps in view together. A member that is destroyed leaves by itself.
class TargetGroup : public Component {
public:
    /// A ball that a camera must show.
    struct Ball {
        Vec3 center;
        float radius;
    };

    /// How much of each member the balls hold. Its body is a ball of at least `radius` round its collider, or else
    /// round its position. The whole of it adds every model that it and the objects below it show, as posed, since a
    /// figure may reach beyond its collider, as a mammoth's tusks do, or the sword in a hand.
    enum class Extent { Body, Whole };

    /// A member lighter than the heaviest is shown only partly, as if it stood nearer to the group's middle.
    void Add(Object& target, float weight = 1, float radius = 1);
    void Remove(const Object& target);
    void Clear() { _members.clear(); }
    int Count() const;

    /// Replaces the content of `balls`.
    void Collect(std::vector<Ball>& balls, Extent extent = Extent::Body);

    DESCRIBE(TargetGroup, Component, PROPERTIES(Count))

private:
    struct Member {
        Ref<Object> target;
        float weight;
        float radius;
    };

    /// What a figure takes from the objects above it.
    struct Posing {
        const Mat4* ride = nullptr;              // how a socket has moved it from its place at rest
        const Animator* animator = nullptr;      // poses the parts of the models at and below it
        const ModelRenderer* carrier = nullptr;  // the posed model above, on whose parts sockets ride
        int firstPose = 0;                       // of the carrier's parts, in `_poses`
    };

    static Ball Body(const Member& member);
    /// The corners of the box round each rigid part that the object and those below it show, as posed.
    void AddFigure(std::vector<Ball>& balls, const Object& object, Posing posing);

    /// By the object's id, which keeps adding and removing cheap for an army, and the order the same in every run.
    std::map<int, Member> _members;
    std::vector<Mat4> _poses;  // of the parts of each model of a member, in the world
};

}  // namespace Engine
