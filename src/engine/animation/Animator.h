#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Roster.h"

namespace Engine {

class AnimatorController;
class Model;
struct AnimationClip;
struct AnimatorState;

/// Plays a controller's clips as its parameters ask, and calls their events on the components of its object.
///
/// A frame only moves clocks on; the pose is worked out when somebody draws it. A disabled animator keeps its pose.
class Animator : public Component, public Roster<Animator> {
public:
    void SetBool(Symbol name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(Symbol name) const { return GetFloat(name) != 0; }
    void SetFloat(Symbol name, float value);
    float GetFloat(Symbol name, float whenUnset = 0) const;

    /// A trigger is used up by the next step, even when an earlier state keeps its own from playing.
    void SetTrigger(Symbol name) { SetBool(name, true); }
    void ResetTrigger(Symbol name) { SetBool(name, false); }

    /// The parameters are kept.
    void SetController(AnimatorController* newController);

    /// Forgets all parameters and shows the default state at once.
    void Rebind();

    /// Shows a clip from that fraction of its length on, until a parameter changes. False when there is no such clip.
    bool Play(std::string_view clipName, float phase = 0);

    /// Empty while nothing plays.
    std::string_view ClipName() const;

    /// Gives each of the model's parts a matrix in the model's space that takes it from rest to where it is now.
    void Pose(const Model& model, std::span<Mat4> matrices) const;

    /// For the frame loop: advances every running animator, then calls the events that came due.
    static void StepAll();

    void OnCreate() override;
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    DESCRIBE(Animator, Component, FIELDS(controller), PROPERTIES(ClipName))

private:
    struct Parameter {
        Symbol name;
        float value;
    };

    struct Playback {
        const AnimatorState* state = nullptr;
        const AnimationClip* clip = nullptr;
        float phase = 0;  // a fraction of the clip
    };

    void Step(float seconds);
    void ChooseState();
    bool WantsToPlay(const AnimatorState& state) const;
    void Enter(const AnimatorState& state);
    void Advance(float seconds);
    float ShownPhase(const Playback& playback) const;

    Ref<AnimatorController> controller;

    std::vector<Parameter> _parameters;
    Playback _current;
    Playback _fading;
    float _blend = 1;  // the weight of `_current`
    float _stagger = 0;
    bool _mustChoose = true;
};

}  // namespace Engine
