#pragma once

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
/// label over; when all labels of its kind are busy it is dropped with a warning.
class FlyingLabelsController : public ScreenController<FlyingLabelsView>, public IExecuteSystem {
public:
    /// What a number does to that of the label it takes over.
    enum class ValueMode { Add, Replace };

    /// The name of a kind: a text, or a value of any described enumeration.
    using Kind = const RookEnum::Name&;

    void SpawnLabel(std::string text, Vec3 worldPosition, Kind kind = LabelKind::Default);
    void SpawnLabel(int value, Vec3 worldPosition, Kind kind = LabelKind::Default, ValueMode mode = ValueMode::Add);

    void Show() override {}
    void Hide() override {}
    void Execute() override;
    void RemovedFromEngine() override;

    DESCRIBE(FlyingLabelsController, ScreenControllerBase, PROPERTIES(_labelsPool, _lastSpawned))

private:
    void OnAdded() override;

    /// A visible label near the point, else a hidden one, else none.
    FlyingLabel* TakeLabel(std::string_view kind, Vec3 worldPosition) const;
    void Spawn(FlyingLabel& label, Vec3 worldPosition);

    std::vector<Ref<FlyingLabel>> _labelsPool;
    Ref<FlyingLabel> _lastSpawned;
};

}  // namespace Brackwater
