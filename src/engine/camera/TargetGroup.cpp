/*
 * Reduces the members of a group to weighted balls for a camera to frame. `Collect` finds the
 * weighted middle of the bodies, then draws each member's balls towards it by its weight against
 * the heaviest. For the whole extent, `AddFigure` walks the tree below a member and adds a ball of
 * no radius at each corner of its models' boxes. It keeps the posed parts in `_poses`, where
 * sockets farther down look them up.
 */
#include "engine/camera/TargetGroup.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/model/Model.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ModelRenderer.h"

namespace Engine {
namespace {

void AddCorners(std::vector<TargetGroup::Ball>& balls, const Box& box, const Mat4& toWorld) {
    if (box.min.x > box.max.x) return;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        balls.push_back({toWorld * Vec4(point, 1), 0});
    }
}

}  // namespace

void TargetGroup::Add(Object& target, float weight, float radius) {
    _members[target.Id()] = {&target, std::max(weight, 0.0f), radius};
}

void TargetGroup::Remove(const Object& target) {
    _members.erase(target.Id());
}

int TargetGroup::Count() const {
    return int(std::ranges::count_if(_members, [](const auto& entry) { return entry.second.target.Get() != nullptr; }));
}

void TargetGroup::Collect(std::vector<Ball>& balls, Extent extent) {
    // Must come first, as the loops below dereference each target.
    std::erase_if(_members, [](const auto& entry) { return !entry.second.target; });

    balls.clear();
    Vec3 sum(0);
    float total = 0, heaviest = 0;
    for (const auto& [id, member] : _members) {
        sum += Body(member).center * member.weight;
        total += member.weight;
        heaviest = std::max(heaviest, member.weight);
    }
    // With no members, or only weights of 0, there are no balls, and the divisions below are not
    // reached.
    if (total == 0) return;

    for (const auto& [id, member] : _members) {
        const size_t first = balls.size();
        balls.push_back(Body(member));
        if (extent == Extent::Whole) {
            _poses.clear();
            AddFigure(balls, *member.target, {});
        }
        // With weights 2 and 1 at x 0 and 9 the middle is 3; the lighter has a share of 0.5, so it
        // is shown at 6 with half its radius.
        const float share = member.weight / heaviest;
        for (auto ball = balls.begin() + std::ptrdiff_t(first); ball != balls.end(); ++ball) {
            *ball = {Lerp(sum / total, ball->center, share), ball->radius * share};
        }
    }
}

TargetGroup::Ball TargetGroup::Body(const Member& member) {
    const Collider* collider = member.target->GetComponent<Collider>();
    if (!collider) return {member.target->Position(), member.radius};
    const Volume volume = collider->WorldVolume();
    // Half the diagonal plus the rounding encloses the volume however it is turned: a half size of
    // (0, 1, 0) with radius 0.5 gives 1.5.
    return {volume.center, std::max(member.radius, glm::length(volume.halfSize) + volume.radius)};
}

// Poses the models as they are drawn: each rigid part by the nearest animator above, and what a socket holds riding on
// the part that carries it. Debris that has broken off goes its own way, and is left out.
void TargetGroup::AddFigure(std::vector<Ball>& balls, const Object& object, Posing posing) {
    const Rigidbody* body = object.GetComponent<Rigidbody>();
    if (body && !body->isKinematic) return;

    Mat4 ride(1);
    if (const Socket* socket = object.GetComponent<Socket>(); socket && socket->IsEnabled()) {
        const int part = posing.carrier ? posing.carrier->model->FindPart(socket->part) : -1;
        const Mat4 atRest = part >= 0 ? posing.carrier->GetObject().WorldMatrix() : Mat4(1);
        // The ride undoes the carrier's place at rest and applies the part's posed one. That pose
        // already contains the carrier's own ride, so nested sockets add up. A carrier scaled to
        // nothing has no inverse, and the ride from above stays.
        if (part >= 0 && glm::determinant(atRest) != 0) {
            ride = _poses[size_t(posing.firstPose + part)] * glm::inverse(atRest);
            posing.ride = &ride;
        }
        // The carrier's animator does not pose what a socket holds. The held object's own animator
        // may, so this must come before the next line.
        posing.animator = nullptr;
    }
    if (const Animator* animator = object.GetComponent<Animator>()) posing.animator = animator;

    const ModelRenderer* renderer = object.GetComponent<ModelRenderer>();
    if (renderer && renderer->IsEnabled() && renderer->model) {
        const Model& model = *renderer->model;
        const Mesh& mesh = model.GetMesh();
        const Mat4 toWorld = posing.ride ? *posing.ride * object.WorldMatrix() : object.WorldMatrix();
        const bool hasOwnAnimator = posing.animator && &posing.animator->GetObject() == &object;
        // A model of one part is posed only by an animator on its own object; under one farther up
        // it keeps its whole box unposed.
        if (hasOwnAnimator || (posing.animator && model.PartCount() > 1)) {
            posing.carrier = renderer;
            // An index and not a pointer, as deeper models grow `_poses` and may move it.
            posing.firstPose = int(_poses.size());
            _poses.resize(_poses.size() + size_t(model.PartCount()));
            const std::span poses = std::span(_poses).subspan(size_t(posing.firstPose));
            posing.animator->Pose(model, poses);
            for (Mat4& pose : poses) pose = toWorld * pose;
            for (size_t part = 0; part < mesh.parts.size() && part < poses.size(); ++part) {
                AddCorners(balls, mesh.parts[part], poses[part]);
            }
        } else {
            AddCorners(balls, {mesh.min, mesh.max}, toWorld);
        }
    }
    for (const Object* child : object.Children()) {
        // `posing` goes by value, so what one branch sets does not reach its siblings.
        if (child->IsActiveSelf()) AddFigure(balls, *child, posing);
    }
}

}  // namespace Engine
