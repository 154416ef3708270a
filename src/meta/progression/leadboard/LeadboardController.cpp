/*
 * Keeps the player's place on a list of 500 generated rows and animates the climb from the place
 * last shown to the present one. Places count from the bottom, so place 0 is rank 500 and place
 * 499 is rank 1. Earn adds places to the save as they are won, and Show later works out where the
 * climb starts, settles the save and starts the animation.
 */
#include "meta/progression/leadboard/LeadboardController.h"

#include "engine/text/Localization.h"
#include "framework/utils/RookRandom.h"
#include "game/save/SaveSystem.h"
#include "game/utils/Counters.h"
#include "meta/progression/names/NameGenerator.h"

namespace Brackwater {
namespace {

constexpr int EntryCount = 500;
constexpr float ClimbDelay = 0.25f;

// A player who has passed the top falls back by so many places, to have something left to climb.
constexpr int LeastSetback = 25;
constexpr int GreatestSetback = 50;

/// The saved place may lie beyond the first rank.
int ShownPlace(int place) {
    return std::clamp(place, 0, EntryCount - 1);
}

}  // namespace

void LeadboardController::OnAdded() {
    Hook(View().EventNext, this, &LeadboardController::CloseHandler);
    const NameGenerator& generator = NameGeneratorLoader::GetLite();
    for (int place = 0; place < EntryCount; ++place) {
        std::string flag = View().GetRandomFlag();
        _leadboardList.push_back({generator.GetName(), std::move(flag), place});
    }
    View().list->OnQuantity = [] { return EntryCount; };
    View().list->OnRequestData = [this](int index) { return RowAt(index); };
}

LeadboardController& LeadboardController::SetRange(int from, int to) {
    // Drawn once here, and added again by each Show until the next SetRange.
    _placeRange = RookRandom::Range(from, to);
    return *this;
}

void LeadboardController::Earn(int places) {
    AddTo(Saved().leadboardPlace, places);
    AddTo(Saved().unshownLeadboardPlaces, places);
    The<SaveSystem>().Save();
}

int LeadboardController::UnshownPlaces() {
    // Capped by the place itself, so the subtraction in Show cannot push the start below zero:
    // place 3 with 8 unshown gives 3.
    return std::clamp(Saved().unshownLeadboardPlaces, 0, std::max(Saved().leadboardPlace, 0));
}

void LeadboardController::ForgetUnshownPlaces() {
    Saved().unshownLeadboardPlaces = 0;
    The<SaveSystem>().Save();
}

void LeadboardController::Show() {
    const int earned = UnshownPlaces();
    int place = Saved().leadboardPlace - earned;  // where the last showing left the player
    // The test leaves out the new places, so passing the top is shown first and the setback comes
    // at the next showing. Place 522 with 12 unshown starts at 510; a setback of 30 makes that
    // 480, and the climb goes to 492, from rank 20 to rank 8.
    if (place >= EntryCount) place -= RookRandom::Range(LeastSetback, GreatestSetback);
    Saved().leadboardPlace = place;
    Saved().unshownLeadboardPlaces = 0;
    AddTo(Saved().leadboardPlace, earned);
    AddTo(Saved().leadboardPlace, _placeRange);
    // Saved before the animation, so places do not count as unshown again if the game ends during
    // it.
    The<SaveSystem>().Save();
    _climbDelay = Tween::Delay(this, ClimbDelay, [this, place] { BeginClimb(ShownPlace(place)); });
    PopupController::Show();
}

void LeadboardController::Hide() {
    // Keeps a climb that has not begun from starting after the popup is closed.
    _climbDelay.Kill();
    PopupController::Hide();
}

void LeadboardController::CloseHandler() {
    View().ShowNextButton(false);
    PopupController::CloseHandler();
}

void LeadboardController::BeginClimb(int fromPlace) {
    const int toPlace = ShownPlace(Saved().leadboardPlace);
    const LeadboardList::Row player = RowAt(toPlace);
    LeadboardList& list = *View().list;
    list.currentRow->SetPlayer(player.name, player.flag, true);
    // The save already holds the target place, so the row is set back to the starting rank before
    // it climbs.
    list.currentRow->SetRank(EntryCount - fromPlace);
    const auto showNext = [this] { View().ShowNextButton(true); };
    list.UpdateContent().ToPlace(fromPlace, toPlace).OnCompleteAnimation({this, showNext});
}

LeadboardList::Row LeadboardController::RowAt(int index) const {
    // The player replaces the generated row at that index, and the other rows keep their places.
    if (index != ShownPlace(Saved().leadboardPlace)) return _leadboardList[index];
    return {Localization::Translate("leadboard_you"), View().GetLocationFlag(), index, true};
}

}  // namespace Brackwater
