/*
 * Scrolls a long ranking through a small pool of row objects, by finger or along a timed climb. In
 * each frame Update moves _scrollY by a climb, a drag or coasting with spring-back, and UpdateRows
 * then releases, adds and places rows to match. A climb runs from ToPlace through the raise of
 * currentRow, BeginClimb, Climb and EndClimb, with tween completions linking the stages. No new
 * drag can start while _moveToIndex is set.
 */
#include "meta/progression/leadboard/LeadboardList.h"

#include "engine/core/Input.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "ui/kit/screen/UISpace.h"
#include "ui/kit/widgets/UITweens.h"

namespace Brackwater {
namespace {

constexpr float DecayFactor = 0.9f;  // of the velocity, each frame
constexpr float LeastVelocity = 0.1f;
constexpr double SampleSeconds = 0.01;
constexpr float SpringRate = 4;  // per second
constexpr float RaisedScale = 1.25f;

// Converts pixels to UI units, the scale of _scrollY: 960 on a screen 1920 high with a UI height
// of 1280 gives 640.
float PointerHeight() {
    return Input::PointerPosition().y / Screen::Size().y * UISize().y;
}

}  // namespace

void LeadboardList::OnCreate() {
    trigger->EventDown.Add(this, &LeadboardList::BeginDrag);
    trigger->EventUp.Add(this, &LeadboardList::EndDrag);
    currentRow->SetActive(false);
}

LeadboardList& LeadboardList::UpdateContent() {
    _moveFromIndex = _moveToIndex = -1;
    _scrollTime.reset();
    _tweenCurrentScale.Kill();
    _velocity = 0;
    // The empty range 0 to -1 releases every active row, so that UpdateRows asks for their data
    // afresh.
    ReleaseRowsOutside(0, -1);
    const float spareHeight = container->Height() - rowHeight * float(Quantity());
    // The lowest scroll value shows the highest entries: for ten rows of 140 in a window of 700,
    // BottomBound is 700 - 1540 = -840.
    _scrollY = IsScrollable() ? BottomBound() : TopBound() + spareHeight / 2;
    return *this;
}

LeadboardList& LeadboardList::ToPlace(int fromIndex, int toIndex) {
    _moveFromIndex = fromIndex;
    _moveToIndex = toIndex;
    _scrollY = -PositionOf(fromIndex);
    currentRow->SetActive(true);
    currentRow->HideIndicators();
    _tweenCurrentScale = DoScale(*currentRow, Vec3(1), Vec3(RaisedScale), UIFadeSeconds)
                             .SetDelay(UIFadeSeconds)
                             .SetEase(Ease::OutBack)
                             .OnComplete({this, &LeadboardList::BeginClimb});
    return *this;
}

LeadboardList& LeadboardList::OnCompleteAnimation(Action callback) {
    _completeCallback = std::move(callback);
    return *this;
}

void LeadboardList::Update() {
    if (_scrollTime) {
        Climb();
    } else if (_drag) {
        FollowDrag();
    } else if (_moveToIndex < 0) {
        Coast();
        SpringBack();
    }
    UpdateRows();
}

void LeadboardList::BeginDrag() {
    if (!IsScrollable() || _moveToIndex >= 0) return;
    const Sample now{_scrollY, Time::Now()};
    _drag = Drag{PointerHeight() - _scrollY, now, now};
}

void LeadboardList::EndDrag() {
    if (!_drag) return;
    const auto seconds = float(Time::Now() - _drag->older.time);
    // A release at the instant of the press has no elapsed time to divide by.
    _velocity = seconds > 0 ? (_scrollY - _drag->older.scrollY) / seconds : 0;
    _drag.reset();
}

void LeadboardList::FollowDrag() {
    if (Time::Now() - _drag->older.time > SampleSeconds) {
        // The former newer sample becomes the older one, so EndDrag measures just the last
        // moments, and a finger that rested before lifting gives no velocity.
        _drag->older = std::exchange(_drag->newer, {_scrollY, Time::Now()});
    }
    _scrollY = PointerHeight() - _drag->offset;
}

void LeadboardList::Coast() {
    _scrollY += _velocity * Time::Delta();
    _velocity *= DecayFactor;
    if (std::abs(_velocity) <= LeastVelocity) _velocity = 0;
}

void LeadboardList::SpringBack() {
    if (!IsScrollable()) return;
    const float nearest = std::max(BottomBound(), std::min(_scrollY, TopBound()));
    // Clamp01 keeps a frame longer than 0.25 s from overshooting. At 60 frames a second, 30 units
    // beyond a bound shrink by 2 in the first frame.
    _scrollY += (nearest - _scrollY) * Clamp01(Time::Delta() * SpringRate);
}

void LeadboardList::BeginClimb() {
    const bool isUp = _moveFromIndex < _moveToIndex;
    currentRow->ShowUpIndicator(isUp);
    currentRow->ShowDownIndicator(!isUp);
    _scrollTime = 0;
}

void LeadboardList::Climb() {
    *_scrollTime += Time::Delta();
    const bool isOver = *_scrollTime >= scrollDuration;
    // The forced 1 lands exactly on the target whatever the curve ends at, and skips the division
    // when scrollDuration is 0.
    const float weight = isOver ? 1 : curve.Evaluate(*_scrollTime / scrollDuration);
    _scrollY = -Lerp(PositionOf(_moveFromIndex), PositionOf(_moveToIndex), weight);
    // With a weight of 0.5 between entries 10 and 14 of 100, the index is 12 and the rank 88.
    currentRow->SetRank(Quantity() - RoundToInt(Lerp(float(_moveFromIndex), float(_moveToIndex), weight)));
    if (!isOver) return;

    _scrollTime.reset();
    currentRow->ShowUpIndicator(false);
    currentRow->ShowDownIndicator(false);
    _tweenCurrentScale = DoScale(*currentRow, Vec3(1), UIFadeSeconds)
                             .SetEase(Ease::OutBack)
                             .OnComplete({this, &LeadboardList::EndClimb});
}

/// The list's own row takes over from the raised one.
void LeadboardList::EndClimb() {
    currentRow->SetActive(false);
    _moveFromIndex = _moveToIndex = -1;
    // With the indices cleared, this shows the hidden rows again in the same step that hides
    // currentRow, before the callback runs.
    UpdateRows();
    _completeCallback.CallOnce();
}

void LeadboardList::UpdateRows() {
    if (!OnRequestData) return;
    const float windowBottom = TopBound() - _scrollY;
    // For ten rows of 140, padding 130, a window of 700 and _scrollY at -840, windowBottom is 770,
    // which gives entries 4 to 9.
    const int first = std::max(FloorToInt((windowBottom - padding) / rowHeight), 0);
    const int last =
        std::min(CeilToInt((windowBottom + container->Height() + padding) / rowHeight) - 2, Quantity() - 1);
    // Comes before the loop so that AddRow can reuse the released rows.
    ReleaseRowsOutside(first, last);
    for (int index = first; index <= last; ++index) {
        const auto showsIt = [&](const LeadboardRow* row) { return row->Active() && row->Index() == index; };
        if (std::ranges::none_of(_rows, showsIt)) AddRow(index);
    }
    for (LeadboardRow* row : _rows) {
        row->GetObject().SetLocalPosition({0, PositionOf(row->Index()) + _scrollY, 0});
        // Both ends of the climb are hidden because currentRow stands for them. Otherwise the
        // indices are -1 and match no active row.
        row->SetAlpha(row->Index() == _moveFromIndex || row->Index() == _moveToIndex ? 0 : 1);
    }
}

void LeadboardList::AddRow(int index) {
    const auto free = std::ranges::find_if(_rows, [](const LeadboardRow* row) { return !row->Active(); });
    LeadboardRow& row =
        free != _rows.end() ? **free : *_rows.emplace_back(&Instantiate(*itemPrefab, &container->GetObject()));
    const Row data = OnRequestData(index);
    row.SetActive(true);
    row.SetIndex(index);
    row.SetPlayer(data.name, data.flag, data.isPlayer);
    row.SetRank(Quantity() - data.place);
}

void LeadboardList::ReleaseRowsOutside(int first, int last) {
    for (int slot = 0; slot < int(_rows.size()); ++slot) {
        LeadboardRow& row = *_rows[slot];
        if (!row.Active() || (row.Index() >= first && row.Index() <= last)) continue;
        row.SetActive(false);
        OnReleaseData(slot);
    }
}

}  // namespace Brackwater
