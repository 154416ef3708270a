#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// A clip and what makes it play.
struct AnimatorState {
    std::string clip;
    std::vector<Symbol> when;  // bools that must all be true
    Symbol trigger;            // with one, the clip plays through once each time that it is set
    Symbol speed;              // a float that scales the pace; 1 until it is set
    float blend = 0.12f;       // seconds of cross-fade on entering

    DESCRIBE(AnimatorState, void, FIELDS(clip, when, trigger, speed, blend))
};

/// Clips, and the states that choose between them. There is no graph of transitions: the first state in the list that
/// wants to play does, so an earlier state interrupts a later one and the last is the default.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorState> states;
    std::map<std::string, AnimationClip, std::less<>> clips;

    const AnimationClip* FindClip(std::string_view name) const;

    /// Reports and drops what could not be played.
    void OnLoaded() override;

    DESCRIBE(AnimatorController, Asset, FIELDS(states, clips))
};

}  // namespace Engine
