#pragma once

#include <functional>
#include <optional>

#include "engine/core/Curve.h"
#include "meta/progression/leadboard/LeadboardRow.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

/// A long list of which only the rows near its window exist. Entry 0 is the lowest, and has the last rank. The list can
/// be dragged, and can scroll by itself under a raised row that stands for the climbing player.
class LeadboardList : public UIElement {
public:
    struct Row {
        std::string name;
        std::string flag;  // a sprite
        int place = 0;
        bool isPlayer = false;
    };

    std::function<int()> OnQuantity;
    std::function<Row(int index)> OnRequestData;
    Callback<int> OnReleaseData;  // gets the row's slot in the pool

    Ref<UIWidget> container;  // the window: five rows high, with its pivot in the middle
    Ref<UIButtonTrigger> trigger;
    Ref<LeadboardRow> itemPrefab;
    Ref<LeadboardRow> currentRow;
    float rowHeight = 140;
    float padding = 130;  // how far beyond the window rows are kept
    Curve curve;          // of the climb
    float scrollDuration = 3;

    /// Forgets the rows and any climb, and shows the top of the list.
    LeadboardList& UpdateContent();
    LeadboardList& ToPlace(int fromIndex, int toIndex);
    LeadboardList& OnCompleteAnimation(Action callback);

    void OnCreate() override;
    void OnDisable() override { _drag.reset(); }
    void Update() override;

    DESCRIBE(LeadboardList, UIElement,
             FIELDS(container, trigger, itemPrefab, currentRow, rowHeight, padding, curve, scrollDuration),
             PROPERTIES(_rows, _scrollY))

private:
    struct Sample {
        float scrollY;
        double time;
    };

    struct Drag {
        float offset;  // of the finger from the scroll position
        Sample newer;
        Sample older;
    };

    int Quantity() const { return OnQuantity ? OnQuantity() : 0; }
    bool IsScrollable() const { return rowHeight * float(Quantity()) > container->Height(); }
    float TopBound() const { return -rowHeight / 2; }
    float BottomBound() const { return container->Height() - rowHeight * float(Quantity() + 1); }
    /// The height of an entry in the unscrolled list.
    float PositionOf(int index) const { return rowHeight * float(index - 1); }

    void BeginDrag();
    void EndDrag();
    void FollowDrag();
    void Coast();
    void SpringBack();
    void BeginClimb();
    void Climb();
    void EndClimb();
    void UpdateRows();
    void AddRow(int index);
    void ReleaseRowsOutside(int first, int last);

    std::vector<Ref<LeadboardRow>> _rows;
    float _scrollY = 0;
    float _velocity = 0;
    std::optional<Drag> _drag;

    int _moveFromIndex = -1;
    int _moveToIndex = -1;
    std::optional<float> _scrollTime;  // while it climbs
    TweenSlot _tweenCurrentScale;
    Action _completeCallback;
};

}  // namespace Brackwater
