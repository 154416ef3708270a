/*
 * Looks up clips by name and, after loading, weeds out what an Animator could not play. Each
 * faulty clip or state is logged and dropped, and the rest of the controller stays usable.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

// SampleKeys takes the first key later than the time as the upper one, which works only on sorted
// keys. Equal times pass.
bool AreInOrder(const std::vector<Vec4>& keys) {
    return std::ranges::all_of(keys, [](Vec4 key) { return key.x >= 0 && key.x <= 1; }) &&
           std::ranges::is_sorted(keys, {}, [](Vec4 key) { return key.x; });
}

/// Empty for a sound clip.
std::string FindFault(const AnimationClip& clip) {
    // Advance divides by the length; written this way, the test rejects NaN too.
    if (!(clip.length > 0)) return "the length must be above 0";
    for (const AnimationEvent& event : clip.events) {
        // A clip that plays once stops at 1, and events at the end of a step are left out, so one
        // at 1 would never come due.
        if (event.at < 0 || event.at >= 1) return fmt::format("the event \"{}\" lies outside the clip", event.name);
    }
    for (const AnimationTrack& track : clip.tracks) {
        if (track.part.IsEmpty()) return "a track names no part";
        if (!AreInOrder(track.move) || !AreInOrder(track.turn) || !AreInOrder(track.scale)) {
            return fmt::format("the keys of \"{}\" must rise from 0 to 1", track.part.Text());
        }
    }
    return {};
}

}  // namespace

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

void AnimatorController::OnLoaded() {
    std::erase_if(clips, [&](const auto& entry) {
        const std::string fault = FindFault(entry.second);
        if (!fault.empty()) Log::Error("{}: clips.{}: {}", Path(), entry.first, fault);
        return !fault.empty();
    });
    // Runs after the clips are weeded, so that a state whose clip was just dropped goes too.
    // Animator relies on this when it reads the clip of its current state unchecked.
    std::erase_if(states, [&](const AnimatorState& state) {
        if (FindClip(state.clip)) return false;
        Log::Error("{}: states: there is no clip \"{}\"", Path(), state.clip);
        return true;
    });
}

}  // namespace Engine
