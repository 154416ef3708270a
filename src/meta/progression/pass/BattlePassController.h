#pragma once

#include "meta/progression/pass/BattlePassView.h"
#include "ui/kit/pattern/ScreenController.h"

namespace Brackwater {

/// What earns pass experience.
enum class Deed { UnitUpgrade, NewCardCombo, BossKill };

/// The battle pass: experience, the level badge that it flies to, and the screen where each level's reward is claimed.
/// While the pass is off, by the remote record or for want of levels, nothing is earned and nothing shows.
class BattlePassController : public ScreenController<BattlePassView> {
public:
    /// For start-up, once the remote records are there. Picks the pass, and clears progress that was made in another.
    void Initialize();
    bool IsOn() const { return _pass; }

    /// Grants what the pass gives for the deed. The point is in UI space for an upgrade, and else in the world.
    void RewardDeed(Deed deed, Vec3 point);

    /// What the pass gives for the deed; 0 while it is off.
    int ExperienceFor(Deed deed) const;

    /// Saves the experience at once, and flies as many icons to the badge.
    BattlePassController& SpawnExperience(int count, Vec3 spawnPosition, bool isWorldPosition, bool hideOnComplete);

    /// The two halves of `SpawnExperience`, for experience that is saved some time before it is shown.
    void AddExperience(int count);
    BattlePassController& FlyExperience(int count, Vec3 spawnPosition, bool isWorldPosition, bool hideOnComplete);

    BattlePassController& ShowLevelBadge(bool immediate);
    BattlePassController& HideLevelBadge(bool immediate, float delay = 0);
    BattlePassController& UpdateLevelBadge(bool showLevelUpFX);
    BattlePassController& SetLevelBadgeButtonState(bool opensThePass);
    void PerformLevelBadgeBounce() { View().PerformLevelBadgeBounce(); }
    Vec3 GetLevelBadgePosition() const;

    void Show() override;
    void Hide() override;

    DESCRIBE(BattlePassController, ScreenControllerBase, PROPERTIES(IsOn))

private:
    void OnAdded() override;
    void CheckSavedProgress() const;
    void LevelBadgeHandler();
    void CloseHandler();
    void ClaimHandler(BattlePassViewItem& item);
    void ShowClaims(float centeringDelay);
    void Grant(const BattlePassLevelStruct& level, Vec3 origin);
    void GrantCard(const BattlePassLevelStruct& level);

    Ref<BattlePassSettings> _pass;
};

}  // namespace Brackwater
