#pragma once

#include "engine/ui/UISprite.h"
#include "meta/progression/missions/Mission.h"
#include "ui/kit/widgets/UIButtonTrigger.h"

namespace Brackwater {

/// One row of the missions panel.
class MissionSlot : public Component {
public:
    Event<> OnCollected;

    Ref<UIButtonTrigger> CollectButton;

    /// `index` is the mission's place in `MissionManager::CurrentMissions`.
    void Initialize(int index);
    void Refresh();

    /// Pays the reward, and takes the row away.
    void CollectReward();

    void OnCreate() override { CollectButton->EventClick.Add(this, &MissionSlot::CollectReward); }

    DESCRIBE(MissionSlot, Component,
             FIELDS(CollectButton, _rewardText, _progressText, _descriptionText, _progressBarFill, _icon, _picture,
                    _cornerIcon))

private:
    const Mission& CurrentMission() const;

    Ref<UILabel> _rewardText;
    Ref<UILabel> _progressText;
    Ref<UILabel> _descriptionText;
    Ref<UISprite> _progressBarFill;
    Ref<UISprite> _icon;
    Ref<UISprite> _picture;
    Ref<UISprite> _cornerIcon;  // takes the icon's place beside a picture
    int _index = 0;
};

}  // namespace Brackwater
