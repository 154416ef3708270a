#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "framework/Namespaces.h"

namespace Brackwater {

// clang-format off
enum class MissionType {
    KILL, PLAY_GAME, PLAY_CARD, CREATE_CHICKEN, CREATE_DRAGON,
    BURN_SOLDIER, CHICKEN_SWORD, DRAGON_SWORD, CHICKEN_BURN, GIANT_BOW,
};
// clang-format on
DESCRIBE_ENUM(MissionType, KILL, PLAY_GAME, PLAY_CARD, CREATE_CHICKEN, CREATE_DRAGON, BURN_SOLDIER, CHICKEN_SWORD,
              DRAGON_SWORD, CHICKEN_BURN, GIANT_BOW)

/// One kind of mission, in its three difficulties.
class MissionData : public Asset {
public:
    int ID = 0;  // part of the stored keys
    MissionType Type = MissionType::KILL;
    std::string Description;  // a term; "{X}" in its text stands for the target
    int RewardEasy = 0;       // coins
    int RewardNormal = 0;
    int RewardHard = 0;
    int TargetEasy = 1;
    int TargetNormal = 1;
    int TargetHard = 1;
    std::string Icon;     // a sprite
    std::string Picture;  // a model, shown behind the icon

    DESCRIBE(MissionData, Asset,
             FIELDS(ID, Type, Description, RewardEasy, RewardNormal, RewardHard, TargetEasy, TargetNormal, TargetHard,
                    Icon, Picture))
};

/// One of today's missions.
struct Mission {
    Ref<MissionData> Data;
    int CurrentProgress = 0;  // goes on beyond the target
    int Difficulty = 1;       // 1 to 3; also its slot

    int Target() const { return Pick(Data->TargetEasy, Data->TargetNormal, Data->TargetHard); }
    int Reward() const { return Pick(Data->RewardEasy, Data->RewardNormal, Data->RewardHard); }
    bool IsReached() const { return CurrentProgress >= Target(); }

    DESCRIBE(Mission, void, FIELDS(Data, CurrentProgress, Difficulty), PROPERTIES(Target, Reward))

private:
    int Pick(int easy, int normal, int hard) const {
        switch (Difficulty) {
            case 1: return easy;
            case 2: return normal;
            case 3: return hard;
            default: return 0;
        }
    }
};

}  // namespace Brackwater
