/*
 * Shows floating texts from a pool that is filled once, when the controller is added. A request
 * picks a label with TakeLabel, writes its text, then places it, makes room for it and puts it in
 * flight. Execute steps the labels in flight and takes out those whose fade has completed. The
 * text must be written before Spawn, because its size decides how the label is kept on the screen
 * and stacked.
 */
#include "ui/overlays/labels/FlyingLabelsController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "framework/log/A.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/kit/widgets/UITweens.h"
#include "ui/overlays/Flight.h"

namespace Brackwater {
namespace {

constexpr float NearDistance = 0.75f;  // in the world's x and y; depth does not count
constexpr float StackGap = 8;          // between the lines of labels stacked at one place

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

}  // namespace

void FlyingLabelsController::OnAdded() {
    View().SetActive(true);
    for (const auto& item : View().labels) {
        for (int i = 0; item.prefab && i < item.quantity; ++i) {
            FlyingLabel& label = Instantiate(*item.prefab, &View().GetObject());
            label.SetActive(false);
            // The entry's kind replaces the prefab's own, and TakeLabel searches by it.
            label.kind = item.kind;
            _labelsPool.emplace_back(&label);
        }
    }
}

void FlyingLabelsController::RemovedFromEngine() {
    for (FlyingLabel* label : std::exchange(_labelsPool, {})) EndFlight(*label);
    ScreenController::RemovedFromEngine();
}

void FlyingLabelsController::SpawnLabel(std::string text, Vec3 worldPosition, Kind kind) {
    FlyingLabel* label =
        TakeLabel(kind.text, worldPosition, [&](const FlyingLabel& shown) { return shown.Caption() == text; });
    if (!label) return;
    // The text is moved out only now, since the test given to TakeLabel still compares with it.
    label->SetCaption(std::move(text));
    Spawn(*label, worldPosition);
}

void FlyingLabelsController::SpawnLabel(int value, Vec3 worldPosition, Kind kind, ValueMode mode) {
    FlyingLabel* label = TakeLabel(kind.text, worldPosition, [](const FlyingLabel&) { return true; });
    if (!label) return;
    // Read before Spawn, which makes the label visible. A shown 5 that takes 3 becomes 8 with Add
    // and 3 with Replace; a label from the hidden ones starts at the new value, whatever it last
    // held.
    label->SetValue(label->IsVisible() && mode == ValueMode::Add ? label->Value() + value : value);
    Spawn(*label, worldPosition);
}

void FlyingLabelsController::HideLabels() {
    for (FlyingLabel* label : _labelsPool) {
        if (label->IsVisible()) label->Hide(UIFadeSeconds);
    }
}

void FlyingLabelsController::HideLabelsOver(std::span<const Rect> areas) {
    for (FlyingLabel* label : _labelsPool) {
        if (!label->IsVisible()) continue;
        // Measured where the text is now, after any rise or lift.
        const Rect text = label->TextRect();
        if (std::ranges::any_of(areas, [&](const Rect& area) { return Overlap(text, area); }))
            label->Hide(UIFadeSeconds);
    }
}

void FlyingLabelsController::Execute() {
    ForEachInFlight<FlyingLabel>([](FlyingLabel& label) {
        label.UpdateLogic(Time::Delta());
        // A fading label is still visible, so it keeps being stepped until its fade ends.
        if (!label.IsVisible()) EndFlight(label);
    });
}

FlyingLabel* FlyingLabelsController::TakeLabel(std::string_view kind, Vec3 worldPosition,
                                               const std::function<bool(const FlyingLabel&)>& isRepeat) const {
    const Vec2 point = ConvertToUICoordinates(worldPosition);
    FlyingLabel* hidden = nullptr;
    for (FlyingLabel* label : _labelsPool) {
        if (label->kind != kind) continue;
        if (!label->IsVisible()) {
            // The search goes on after the first hidden label, because a visible one further on
            // that can be taken over has priority.
            if (!hidden) hidden = label;
        } else if (glm::distance(Vec2(label->WorldPosition()), Vec2(worldPosition)) < NearDistance) {
            return label;
        } else if (Overlap(label->TextRectAt(point), label->TextRectAt(label->SpawnPoint())) && isRepeat(*label)) {
            // Both rectangles are those of the shown label's text, at the new point and at its
            // spawn point, so how far it has risen does not matter. A text 100 wide is matched by
            // a point 60 to the side, if `isRepeat` agrees.
            return label;
        }
    }
    if (!hidden) A::Warning(fmt::format("Can't spawn label `{}`", kind));
    return hidden;
}

void FlyingLabelsController::Spawn(FlyingLabel& label, Vec3 worldPosition) {
    // Sets the position and the starting speed that MakeRoom then adjusts, so it has to come
    // first.
    label.Spawn(worldPosition);
    MakeRoom(label);
    BeginFlight(label);
    _lastSpawned = &label;
}

void FlyingLabelsController::MakeRoom(FlyingLabel& label) const {
    std::vector<const FlyingLabel*> others;
    for (const FlyingLabel* other : _labelsPool) {
        // Labels of other kinds and fading ones count too, as they still take up room.
        if (other != &label && other->IsVisible()) others.push_back(other);
    }
    const auto isClear = [&] {
        return std::ranges::none_of(
            others, [&](const FlyingLabel* other) { return Overlap(label.TextRect(), other->TextRect()); });
    };
    if (isClear()) return;

    // The nearest place just above or below another label that clears them all. Above the highest one always does.
    const Rect own = label.TextRect();
    // Two candidates for each label. With own at 0 to 40 and the other at 10 to 50, the lifts are
    // 58 and -38; -38 is tried first as the shorter and leaves the gap of 8.
    std::vector<float> lifts;
    for (const FlyingLabel* other : others) {
        lifts.push_back(other->TextRect().max.y + StackGap - own.min.y);
        lifts.push_back(other->TextRect().min.y - StackGap - own.max.y);
    }
    std::ranges::sort(lifts, {}, [](float lift) { return std::abs(lift); });
    for (const float lift : lifts) {
        label.Lift(lift);
        if (isClear()) break;
        // Undone before the next try, since all lifts are measured from the starting place.
        label.Lift(-lift);
    }

    // It rises no faster than those just above it, and no slower than those just below, so that the stack holds.
    float slowestAbove = label.RisingSpeed(), fastestBelow = 0;
    for (const FlyingLabel* other : others) {
        const Rect near = other->TextRect(), placed = label.TextRect();
        // Labels side by side cannot run into each other by rising, so their speeds do not matter.
        if (near.max.x <= placed.min.x || near.min.x >= placed.max.x) continue;
        if (near.min.y >= placed.max.y) slowestAbove = std::min(slowestAbove, other->RisingSpeed());
        if (near.max.y <= placed.min.y) fastestBelow = std::max(fastestBelow, other->RisingSpeed());
    }
    // With an own speed of 10, one of 6 above and 4 below, the result is 6. With 8 below it is 8:
    // where the two limits conflict, the one from below wins.
    label.SetRisingSpeed(std::max(slowestAbove, fastestBelow));
}

}  // namespace Brackwater
