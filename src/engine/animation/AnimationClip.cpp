/*
 * Works out the pose of one part at a given phase. Sample picks the first track that names the
 * part or its pair, turns the phase into a time within the track's cycle, and has SampleKeys ease
 * between the two keys around that time. A part without a track stays at rest.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/model/Model.h"

namespace Engine {
namespace {

Vec3 ValueOf(Vec4 key) {
    return {key.y, key.z, key.w};
}

Vec3 SampleKeys(const std::vector<Vec4>& keys, float time, bool wraps, Vec3 atRest) {
    if (keys.empty()) return atRest;
    const auto next = std::ranges::find_if(keys, [&](Vec4 key) { return key.x > time; });
    const bool isBeforeFirst = next == keys.begin();
    const bool isAfterLast = next == keys.end();
    if (!wraps && (isBeforeFirst || isAfterLast)) return ValueOf(isBeforeFirst ? keys.front() : keys.back());

    const Vec4 OneCycle(1, 0, 0, 0);
    // A wrapped key is shifted by one cycle: with keys at 0.2 and 0.8, time 0.9 lies a quarter of
    // the way from 0.8 to 1.2, which smoothstep eases to a weight of about 0.16.
    const Vec4 from = isBeforeFirst ? keys.back() - OneCycle : next[-1];
    const Vec4 to = isAfterLast ? keys.front() + OneCycle : *next;
    return Lerp(ValueOf(from), ValueOf(to), glm::smoothstep(from.x, to.x, time));
}

}  // namespace

PartPose AnimationClip::Sample(const RigidPart& part, float phase) const {
    const auto track = std::ranges::find_if(tracks, [&](const AnimationTrack& candidate) {
        return candidate.part == part.name || candidate.part == part.pair;
    });
    if (track == tracks.end()) return {};

    const bool isMirrored = part.isLeft && track->part == part.pair;
    // With 2 cycles and a lag of 0.5, phase 0.6 gives time 0.2 on the right and 0.7 on the left.
    const float time = hold ? phase : glm::fract(phase * float(track->cycles) - (isMirrored ? track->lag : 0));
    const float side = isMirrored ? -1 : 1;
    const Vec3 degrees = SampleKeys(track->turn, time, !hold, Vec3(0)) + track->spin * time;
    // Negating the move's x and the turn's y and z reflects the motion across the plane x = 0.
    return {.move = SampleKeys(track->move, time, !hold, Vec3(0)) * Vec3(side, 1, 1),
            .turn = Euler(degrees * Vec3(1, side, side)),
            .scale = SampleKeys(track->scale, time, !hold, Vec3(1))};
}

}  // namespace Engine
