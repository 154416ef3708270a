#include "ui/overlays/labels/FlyingLabelsController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "framework/log/A.h"
#include "ui/overlays/Flight.h"

namespace Brackwater {
namespace {

constexpr float NearDistance = 0.75f;  // in the world's x and y; depth does not count

}  // namespace

void FlyingLabelsController::OnAdded() {
    View().SetActive(true);
    for (const auto& item : View().labels) {
        for (int i = 0; item.prefab && i < item.quantity; ++i) {
            FlyingLabel& label = Instantiate(*item.prefab, &View().GetObject());
            label.SetActive(false);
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
    FlyingLabel* label = TakeLabel(kind.text, worldPosition);
    if (!label) return;
    label->SetCaption(std::move(text));
    Spawn(*label, worldPosition);
}

void FlyingLabelsController::SpawnLabel(int value, Vec3 worldPosition, Kind kind, ValueMode mode) {
    FlyingLabel* label = TakeLabel(kind.text, worldPosition);
    if (!label) return;
    label->SetValue(label->IsVisible() && mode == ValueMode::Add ? label->Value() + value : value);
    Spawn(*label, worldPosition);
}

void FlyingLabelsController::Execute() {
    ForEachInFlight<FlyingLabel>([](FlyingLabel& label) {
        label.UpdateLogic(Time::Delta());
        if (!label.IsVisible()) EndFlight(label);
    });
}

FlyingLabel* FlyingLabelsController::TakeLabel(std::string_view kind, Vec3 worldPosition) const {
    FlyingLabel* hidden = nullptr;
    for (FlyingLabel* label : _labelsPool) {
        if (label->kind != kind) continue;
        if (!label->IsVisible()) {
            if (!hidden) hidden = label;
        } else if (glm::distance(Vec2(label->WorldPosition()), Vec2(worldPosition)) < NearDistance) {
            return label;
        }
    }
    if (!hidden) A::Warning(fmt::format("Can't spawn label `{}`", kind));
    return hidden;
}

void FlyingLabelsController::Spawn(FlyingLabel& label, Vec3 worldPosition) {
    label.Spawn(worldPosition);
    BeginFlight(label);
    _lastSpawned = &label;
}

}  // namespace Brackwater
