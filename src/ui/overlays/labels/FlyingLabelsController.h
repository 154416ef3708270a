#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utils/RookEnum.h"
#include "ui/kit/pattern/ScreenController.h"
#include "ui/overlays/labels/FlyingLabel.h"

namespace Brackwater {

enum class LabelKind { Default, Coin, Tip, Fight, Dollar, TipSmall };
DESCRIBE_ENUM(LabelKind, Default, Coin, Tip, Fight, Dollar, TipSmall)

/// The layer that floating texts rise in, and their templates.
class FlyingLabelsView : public ScreenView {
public:
    struct LabelItem {
        Ref<FlyingLabel> prefab;
        std::string kind;
        int quantity = 0;  // no more than these are on the screen at once

        DESCRIBE(LabelItem, void, FIELDS(prefab, kind, quantity))
    };

    std::vector<LabelItem> labels;

    DESCRIBE(FlyingLabelsView, ScreenView, FIELDS(labels))
};

/// Floats texts and numbers over points of the world. One that would land on a visible label of its kind takes that
/// label over, as does a number that would cover a number of its kind on the screen, or a text the same text; when all
/// labels of its kind are busy it is dropped with a warning. A label that would cover any other is stacked just above
/// or below it, so that labels that appear together stay readable.
class FlyingLabelsController : public ScreenController<FlyingLabelsView>, public IExecuteSystem {
public:
    /// What a number does to that of the label it takes over.
    enum class ValueMode { Add, Replace };

    /// The name of a kind: a text, or a value of any described enumeration.
    using Kind = const RookEnum::Name&;

    void SpawnLabel(std::string text, Vec3 worldPosition, Kind kind = LabelKind::Default);
    void SpawnLabel(int value, Vec3 worldPosition, Kind kind = LabelKind::Default, ValueMode mode = ValueMode::Add);

    /// Fades out quickly all that are shown, for a moment that says something new.
    void HideLabels();

    /// Fades out quickly those that cover any of these parts of the view, so that what lies below can be seen.
    void HideLabelsOver(std::span<const Rect> areas);

    void Show() override {}
    void Hide() override {}
    void Execute() override;
    void RemovedFromEngine() override;

    DESCRIBE(FlyingLabelsController, ScreenControllerBase, PROPERTIES(_labelsPool, _lastSpawned))

private:
    void OnAdded() override;

    /// A visible label near the point, or one that it would have covered where that was spawned and that `isRepeat`
    /// accepts; else a hidden one, else none.
    FlyingLabel* TakeLabel(std::string_view kind, Vec3 worldPosition,
                           const std::function<bool(const FlyingLabel&)>& isRepeat) const;
    void Spawn(FlyingLabel& label, Vec3 worldPosition);
    void MakeRoom(FlyingLabel& label) const;

    std::vector<Ref<FlyingLabel>> _labelsPool;
    Ref<FlyingLabel> _lastSpawned;
};

}  // namespace Brackwater
