/*
 * Fills one mission row from the manager's list and pays out its reward. The row keeps just an
 * index and looks the mission up each time, so Refresh shows the present progress. Initialize must
 * come first, with an index inside that list.
 */
#include "meta/progression/missions/MissionSlot.h"

#include "engine/text/Localization.h"
#include "meta/progression/Currency.h"
#include "meta/progression/missions/MissionManager.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {
namespace {

std::string DescriptionOf(const Mission& mission) {
    constexpr std::string_view Mark = "{X}";
    std::string text = Localization::Translate(mission.Data->Description);
    for (size_t at = text.find(Mark); at != std::string::npos; at = text.find(Mark, at)) {
        // The search goes on from the inserted number, which holds no mark, so the loop ends.
        text.replace(at, Mark.size(), std::to_string(mission.Target()));
    }
    return text;
}

}  // namespace

const Mission& MissionSlot::CurrentMission() const {
    // The index is no slot number: with slots 1 and 3 kept and 2 newly filled, index 1 is the
    // mission of slot 3.
    return MissionManager::Instance()->CurrentMissions()[_index];
}

void MissionSlot::Initialize(int index) {
    _index = index;
    const MissionData& data = *CurrentMission().Data;
    const bool hasPicture = !data.Picture.empty();
    _picture->picture = data.Picture;
    _picture->GetObject().SetActive(hasPicture);
    _icon->GetObject().SetActive(!hasPicture && !data.Icon.empty());
    _cornerIcon->GetObject().SetActive(hasPicture && !data.Icon.empty());
    (hasPicture ? _cornerIcon : _icon)->SetSpriteName(data.Icon);
    Refresh();
}

void MissionSlot::Refresh() {
    const Mission& mission = CurrentMission();
    const int target = mission.Target();
    // Progress runs on past the target, so 7 of 5 is shown as 5/5.
    _progressText->SetText(fmt::format("{}/{}", std::min(std::max(mission.CurrentProgress, 0), target), target));
    _descriptionText->SetText(DescriptionOf(mission));
    _rewardText->SetText(std::to_string(mission.Reward()));
    // Checking IsReached first also avoids a division by zero for a target of 0.
    _progressBarFill->SetFillAmount(mission.IsReached() ? 1 : float(mission.CurrentProgress) / float(target));
    CollectButton->SetDisabled(!mission.IsReached());
}

void MissionSlot::CollectReward() {
    // Must precede OnCollected, as the panel counts active rows when it closes up.
    GetObject().SetActive(false);
    Currency::Coins.Add(MissionManager::Instance()->CompleteMission(CurrentMission()));
    Currency::Coins.ShowBalance();
    The<NavBarController>().UpdateToDoStates();
    OnCollected();
}

}  // namespace Brackwater
