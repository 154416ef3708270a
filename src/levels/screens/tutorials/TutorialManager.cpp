#include "levels/screens/tutorials/TutorialManager.h"

#include "game/remote/RemoteConfigsLoader.h"
#include "game/save/SaveSystem.h"
#include "game/settings/GameSettings.h"
#include "levels/loading/LevelManager.h"
#include "meta/collection/army/UnitUpgrade.h"
#include "meta/collection/screen/CollectionController.h"
#include "ui/shell/lobby/LobbyController.h"
#include "ui/shell/navbar/NavBarController.h"

namespace Brackwater {

void TutorialManager::OnCreate() {
    _levelManager->EventFinishLoading.Add(this, &TutorialManager::LevelChangedHandler);
}

const std::vector<CollectionTutorialItem>& TutorialManager::CollectionTutorialItems() const {
    return Remote().CollectionAB.useSortedCollection ? _sortedCollectionTutorialItems : _collectionTutorialItems;
}

void TutorialManager::LevelChangedHandler() {
    const SaveBox& saved = Saved();
    const int level = saved.displayLevelIndex;
    if (_collectionTutorEnabled && level == CollectionUnlockLevelIndex("[TutorialManager]") &&
        !saved.isCardsTutorialCompleted && !std::exchange(_hasCollectionTutorialBegun, true)) {
        RunCollectionTutorial();
    }

    // It locks all but the power button, so it must not start for a player who cannot pay.
    if (level == _gameSettings->gameplaySettings->levelToShowUnitUpgrade && saved.upgradePowerLevel == 0 &&
        The<LobbyController>().GetUnitUpgrade().CanPayPowerUpgrade()) {
        RunUpgradeTutorial();
    }
}

void TutorialManager::NextCollectionStage() {
    ++_currentCollectionTutorialStage;
    RunCollectionTutorial();
}

void TutorialManager::RunCollectionTutorial() {
    auto& navBar = The<NavBarController>();
    auto& collection = The<CollectionController>();
    const Action next{this, &TutorialManager::NextCollectionStage};
    const int stage = _currentCollectionTutorialStage;
    const int itemCount = int(CollectionTutorialItems().size());
    navBar.SetTutorialState(NavBarTarget::Cards, stage < 0).SetTutorialState(NavBarTarget::Lobby, stage == itemCount);

    if (stage < 0) {
        collection.OnShowed(next);
    } else if (stage < itemCount) {
        const CollectionTutorialItem& item = CollectionTutorialItems()[stage];
        navBar.SetInteractibleState(false);
        collection.ShowTutorOnCard(item.universalKey, item.IsShowingUseButtonTutorial,
                                   item.IsShowingUpgradeButtonTutorial, next);
    } else if (stage == itemCount) {
        collection.HideAllTutorials().SetAllContainersInteractive(false).SetCreateCardButtonInteractible(false).OnHided(
            next);
        navBar.SetInteractibleState(true);
        Saved().isCardsTutorialCompleted = true;
        The<SaveSystem>().Save();
    } else {
        collection.SetAllContainersInteractive(true).SetCreateCardButtonInteractible(true);
    }
}

void TutorialManager::PowerUpgradeHandler() {
    ++_currentUnitUpgradeTutorialStage;
    RunUpgradeTutorial();
}

void TutorialManager::RunUpgradeTutorial() {
    if (_currentUnitUpgradeTutorialStage > 1) return;
    const bool isOver = _currentUnitUpgradeTutorialStage == 1;
    The<NavBarController>().SetInteractibleState(isOver);
    The<LobbyController>().SetGameStartButtonInteractable(isOver).SetSettingsButtonInteractable(isOver);

    UnitUpgrade& panel = The<LobbyController>().GetUnitUpgrade();
    panel.SetIncomeUpgradeButtonInteractable(isOver).SetIncomeTutorialHandVisible(false);
    panel.SetPowerUpgradeButtonInteractable(true).SetPowerTutorialHandVisible(!isOver);
    if (isOver) {
        panel.EventPowerUpgrade.Remove(this);
    } else {
        panel.EventPowerUpgrade.Add(this, &TutorialManager::PowerUpgradeHandler);
    }
}

}  // namespace Brackwater
